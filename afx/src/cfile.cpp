/*
 * CFile wraps a Win32 file handle. hFileNull, which is INVALID_HANDLE_VALUE, marks a closed file.
 * Open turns the framework's mode and share flags into CreateFileW arguments and reports failure
 * through an optional CFileException. Once open, any failed read, write, seek, size, flush or
 * close throws a heap CFileException built from GetLastError and the stored file name. The
 * destructor only aborts, so it never throws.
 */
#include "afx/cfile.h"

#include <winbase.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

// The low two bits hold the access mode; any other value, including 3, opens read-only.
DWORD AccessOf(UINT flags) {
  switch (flags & 3) {
    case CFile::modeWrite:
      return GENERIC_WRITE;
    case CFile::modeReadWrite:
      return GENERIC_READ | GENERIC_WRITE;
    default:
      return GENERIC_READ;
  }
}

// Bits 0x70 hold the sharing mode; a value not listed shares nothing.
DWORD SharingOf(UINT flags) {
  switch (flags & 0x70) {
    case CFile::shareDenyWrite:
      return FILE_SHARE_READ;
    case CFile::shareDenyRead:
      return FILE_SHARE_WRITE;
    case CFile::shareDenyNone:
      return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
      return 0;  // exclusive
  }
}

// Without modeCreate the file must already exist. With it, modeNoTruncate keeps an existing file,
// and otherwise the file is created or emptied.
DWORD CreationOf(UINT flags) {
  if (!(flags & CFile::modeCreate)) return OPEN_EXISTING;
  return (flags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
}

}  // namespace

// A failed open throws a heap copy of the error that Open filled in.
CFile::CFile(LPCWSTR fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error))
    throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile() {
  Abort();
}

// A file that is already open, or a null name, is refused with genericException and OS error -1,
// without touching the current handle.
BOOL CFile::Open(LPCWSTR fileName, UINT openFlags, CFileException* error) {
  if (m_hFile != hFileNull || fileName == nullptr) {
    if (error != nullptr) *error = CFileException(CFileException::genericException, -1, fileName);
    return FALSE;
  }
  // The name is stored before opening, so the exceptions thrown later, and GetFileName, can use
  // it.
  m_strFileName = fileName;
  m_hFile = CreateFileW(fileName, AccessOf(openFlags), SharingOf(openFlags), nullptr,
                        CreationOf(openFlags), FILE_ATTRIBUTE_NORMAL, nullptr);
  if (m_hFile != hFileNull) return TRUE;
  const auto osError = static_cast<LONG>(GetLastError());
  if (error != nullptr)
    *error = CFileException(CFileException::OsErrorToException(osError), osError, fileName);
  return FALSE;
}

// A zero count returns without a system call. A short read at the end of the file returns fewer
// bytes and does not throw.
UINT CFile::Read(void* buffer, UINT count) {
  if (count == 0) return 0;
  DWORD read = 0;
  if (!ReadFile(m_hFile, buffer, count, &read, nullptr)) {
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  }
  return read;
}

void CFile::Write(const void* buffer, UINT count) {
  if (count == 0) return;
  DWORD written = 0;
  if (!WriteFile(m_hFile, buffer, count, &written, nullptr)) {
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  }
  // A write that succeeds but stores fewer bytes than asked is reported as diskFull.
  if (written < count) AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

// from goes to SetFilePointerEx unchanged, so begin, current and end must hold the Win32
// FILE_BEGIN, FILE_CURRENT and FILE_END values.
ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  LARGE_INTEGER distance{};
  distance.QuadPart = offset;
  LARGE_INTEGER position{};
  if (!SetFilePointerEx(m_hFile, distance, &position, from)) {
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  }
  return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetPosition() const {
  LARGE_INTEGER position{};
  if (!SetFilePointerEx(m_hFile, LARGE_INTEGER{}, &position, FILE_CURRENT)) {
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  }
  return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetLength() const {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(m_hFile, &size))
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  return static_cast<ULONGLONG>(size.QuadPart);
}

// The file pointer is left at the new end.
void CFile::SetLength(ULONGLONG length) {
  Seek(static_cast<LONGLONG>(length), begin);
  if (!SetEndOfFile(m_hFile))
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

void CFile::Flush() {
  if (m_hFile == hFileNull) return;
  if (!FlushFileBuffers(m_hFile))
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

// The handle is marked closed before a failure is thrown, so the destructor won't close it a
// second time.
void CFile::Close() {
  if (m_hFile == hFileNull) return;
  const BOOL closed = CloseHandle(m_hFile);
  m_hFile = hFileNull;
  if (!closed) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

// Ignores close errors and never throws, which is why the destructor uses it.
void CFile::Abort() {
  if (m_hFile != hFileNull) CloseHandle(m_hFile);
  m_hFile = hFileNull;
}

// Takes whichever separator comes last, '\\' or '/'. "C:\dir/a.txt" gives "a.txt", and a name with
// neither separator gives -1, so Mid(0) returns the whole name.
CString CFile::GetFileName() const {
  const int slash = std::max(m_strFileName.ReverseFind(u'\\'), m_strFileName.ReverseFind(u'/'));
  return m_strFileName.Mid(slash + 1);
}
