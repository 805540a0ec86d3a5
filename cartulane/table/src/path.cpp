#include "cartulane/path.h"

#include "cartulane/ansi_text.h"

namespace {

bool EnclosedInQuotes(const CString& path) {
  return path.GetLength() >= 2 && path[0] == u'"' && path[path.GetLength() - 1] == u'"';
}

}  // namespace

CPath::CPath(const CString& path) : m_path(path) {
  CString text = EnclosedInQuotes(path) ? path.Mid(1, path.GetLength() - 2) : path;
  // A round trip through the code page gives the characters the 8-bit splitting would see.
  // Separators, colon and dot are ASCII, so splitting the UTF-16 form of that text is the
  // same as splitting the 8-bit one with its double-byte characters kept whole.
  text = cartulane::FromAnsi(cartulane::ToAnsi(text));
  if (text.IsEmpty()) return;

  int start = 0;
  if (text.GetLength() >= 2 && text[1] == u':') {
    m_drive = text.Left(2);
    start = 2;
  }
  const int lastSeparator = [&] {
    for (int i = text.GetLength() - 1; i >= start; --i) {
      if (text[i] == u'\\' || text[i] == u'/') return i;
    }
    return start - 1;
  }();
  m_directory = text.Mid(start, lastSeparator + 1 - start);
  m_directory.Replace(u'/', u'\\');

  const CString name = text.Mid(lastSeparator + 1);
  const int dot = name.ReverseFind(u'.');
  m_title = dot < 0 ? name : name.Left(dot);
  if (!m_title.IsEmpty() && dot >= 0) m_extension = name.Mid(dot + 1);
}

CString CPath::GetFileName() const {
  return m_extension.IsEmpty() ? m_title : m_title + u"." + m_extension;
}
