// Files and their exceptions: reading and writing, what each failure is called, the
// framework's file-error texts, and an exception inside a command reported by the
// framework's message box.
#include <afxwin.h>
#include <desktop/reset.h>
#include <desktop/responder.h>
#include <gtest/gtest.h>
#include <machine/scoped_prefix.h>

#include <filesystem>
#include <fstream>

#include "test_windows.h"

namespace cfile_test {

// The command id that the message map routes to OnExport.
constexpr UINT kExport = 40100;

// A window whose command writes a file, as an export command does.
class CExporter : public CWnd {
 public:
  CString path;
  bool finished = false;

 protected:
  // The CFile constructor throws when it cannot open the path, so on a bad path neither Write nor
  // finished = true runs, and the framework's message box is expected instead.
  afx_msg void OnExport() {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    // Two bytes are written, which is the size the successful export is checked for.
    const WCHAR bom = 0xFEFF;
    file.Write(&bom, sizeof bom);
    file.Close();
    finished = true;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CExporter, CWnd)
ON_COMMAND(kExport, OnExport)
END_MESSAGE_MAP()

CString MessageOf(const CException& e) {
  // The zeroed buffer keeps the text terminated; at most 256 characters are returned.
  WCHAR text[256] = {};
  e.GetErrorMessage(text, 256);
  return CString(text);
}

class CFileTest : public ::testing::Test {
 protected:
  // Only c:\data is created on the prefix's drive C, so paths under c:\nowhere fail with badPath
  // while missing files in c:\data fail with fileNotFound.
  void SetUp() override {
    desktop::ResetDesktop();
    std::filesystem::create_directories(prefix_.DriveC() / "data");
  }
  void TearDown() override { desktop::ResetDesktop(); }
  // Backs drive C; the export test reads the written file through DriveC() to check its size.
  machine::ScopedPrefix prefix_;
};

}  // namespace cfile_test

namespace {

using namespace cfile_test;

TEST_F(CFileTest, WritesAndReadsBack) {
  {
    CFile file(u"c:\\data\\t.bin", CFile::modeCreate | CFile::modeWrite);
    file.Write("abcdef", 6);
    EXPECT_EQ(file.GetPosition(), 6u);
    file.Flush();
    file.Close();
    // Close resets m_hFile to hFileNull.
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
  }
  CFile file;
  // modeNoTruncate next to modeCreate opens the existing file without emptying it, so the six
  // bytes remain.
  ASSERT_TRUE(file.Open(u"c:\\data\\t.bin",
                        CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate));
  EXPECT_EQ(file.GetLength(), 6u);  // not emptied
  EXPECT_EQ(file.GetFileName(), u"t.bin");
  EXPECT_EQ(file.GetFilePath(), u"c:\\data\\t.bin");
  char buffer[8] = {};
  file.Seek(2, CFile::begin);
  // From position 2 only four of the six bytes are left, so Read returns 4 although it asked for
  // 8; the zeroed buffer keeps "cdef" terminated.
  EXPECT_EQ(file.Read(buffer, 8), 4u);
  EXPECT_STREQ(buffer, "cdef");
  EXPECT_EQ(file.Read(buffer, 8), 0u);  // at the end
  // SetLength cuts the file to three bytes, and SeekToEnd returns that new length.
  file.SetLength(3);
  EXPECT_EQ(file.GetLength(), 3u);
  EXPECT_EQ(file.SeekToEnd(), 3u);
  file.Close();
  CFile again(u"c:\\data\\t.bin", CFile::modeCreate | CFile::modeWrite);
  EXPECT_EQ(again.GetLength(), 0u);  // modeCreate alone empties it
}

TEST_F(CFileTest, OpenReportsWhyItFailed) {
  struct Case {
    const char16_t* path;
    UINT flags;
    int cause;
    const char16_t* message;
  };
  const Case cases[] = {
      {u"c:\\data\\missing.txt", CFile::modeRead, CFileException::fileNotFound,
       u"c:\\data\\missing.txt was not found."},
      {u"c:\\nowhere\\x.xls", CFile::modeCreate | CFile::modeWrite, CFileException::badPath,
       u"c:\\nowhere\\x.xls contains an incorrect path."},
  };
  for (const Case& c : cases) {
    CFile file;
    CFileException error;
    // With an exception object passed in, Open reports failure by returning false and filling
    // error, leaving the file closed, where the constructor in the next test throws.
    EXPECT_FALSE(file.Open(c.path, c.flags, &error));
    EXPECT_EQ(error.m_cause, c.cause);
    EXPECT_EQ(error.m_strFileName, c.path);
    EXPECT_EQ(MessageOf(error), c.message);
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
  }
}

TEST_F(CFileTest, TheConstructorRaisesTheException) {
  try {
    CFile file(u"c:\\data\\missing.txt", CFile::modeRead);
    FAIL() << "no exception";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    EXPECT_EQ(e->m_lOsError, ERROR_FILE_NOT_FOUND);
    e->Delete();
  }
}

TEST_F(CFileTest, AFileHeldWithoutSharingCannotBeOpenedAgain) {
  // first holds the file open without sharing for the whole test, so the second Open gets
  // sharingViolation.
  CFile first(u"c:\\data\\held.xls", CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
  CFile second;
  CFileException error;
  EXPECT_FALSE(second.Open(u"c:\\data\\held.xls", CFile::modeCreate | CFile::modeWrite, &error));
  EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
  EXPECT_EQ(MessageOf(error), u"A sharing violation occurred while accessing c:\\data\\held.xls.");
}

TEST(CFileException, SystemErrorsMapToCauses) {
  struct Case {
    LONG osError;
    int cause;
  };
  const Case cases[] = {
      {ERROR_SUCCESS, CFileException::none},
      {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
      {ERROR_PATH_NOT_FOUND, CFileException::badPath},
      {ERROR_INVALID_NAME, CFileException::badPath},
      {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
      {ERROR_ACCESS_DENIED, CFileException::accessDenied},
      {ERROR_INVALID_HANDLE, CFileException::invalidFile},
      {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
      {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
      {ERROR_HANDLE_EOF, CFileException::endOfFile},
      {112, CFileException::diskFull},
      {ERROR_NOT_SUPPORTED, CFileException::genericException},
  };
  // Each OS error code maps to one cause; a code with no cause of its own, such as
  // ERROR_NOT_SUPPORTED, maps to genericException.
  for (const Case& c : cases)
    EXPECT_EQ(CFileException::OsErrorToException(c.osError), c.cause) << c.osError;
}

TEST(CFileException, MessagesNameTheFileOrAnUnnamedOne) {
  EXPECT_EQ(MessageOf(CFileException(CFileException::accessDenied, 5, u"c:\\a.xls")),
            u"Access to c:\\a.xls was denied.");
  EXPECT_EQ(MessageOf(CFileException(CFileException::genericException)),
            u"An unexpected error occurred while accessing an unnamed file.");
  // Cause 99 is none of the named causes and gets the generic text, still naming the file.
  EXPECT_EQ(MessageOf(CFileException(99, 0, u"x")),
            u"An unexpected error occurred while accessing x.");
  // Six characters hold five of text and the terminator, so the message is cut to "Disk " and the
  // call still reports success.
  WCHAR small[6] = {};
  EXPECT_TRUE(CFileException(CFileException::diskFull, 0, u"abc").GetErrorMessage(small, 6));
  EXPECT_EQ(CString(small), u"Disk ");  // cut to the buffer
}

TEST_F(CFileTest, AFailureInsideACommandShowsTheFrameworksFileErrorMessage) {
  CExporter exporter;
  ASSERT_TRUE(exporter.CreateEx(0, AfxRegisterWndClass(0), u"exporter", WS_POPUP, 0, 0, 100, 100,
                                nullptr, nullptr));
  exporter.path = u"c:\\nowhere\\table.xls";
  // SendMessage runs OnExport at once; the failed constructor ends the command, and the test
  // expects one exclamation message box captioned with the application name.
  exporter.SendMessage(WM_COMMAND, kExport);
  EXPECT_FALSE(exporter.finished);  // the command ended at the failure
  ASSERT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop::MessageBoxes()[0].text, u"c:\\nowhere\\table.xls contains an incorrect path.");
  EXPECT_EQ(desktop::MessageBoxes()[0].caption, std::u16string(AfxGetAppName()));
  EXPECT_TRUE(desktop::MessageBoxes()[0].style & MB_ICONEXCLAMATION);

  exporter.path = u"c:\\data\\table.xls";
  exporter.SendMessage(WM_COMMAND, kExport);
  EXPECT_TRUE(exporter.finished);
  // The successful export adds no box, so the count stays at the one from the failure.
  EXPECT_EQ(desktop::MessageBoxes().size(), 1u);
  EXPECT_EQ(std::filesystem::file_size(prefix_.DriveC() / "data" / "table.xls"), 2u);
  exporter.DestroyWindow();
}

}  // namespace
