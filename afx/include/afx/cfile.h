// CFile: a file of the machine, read and written in bytes. Failures raise CFileException
// (thrown as a heap pointer, as the framework's exceptions are), except in Open, which
// reports them in its `error` argument.
#pragma once

#include <windows.h>

#include "afx/cexception.h"
#include "afx/cstring.h"
#include "afx/object.h"

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)

 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  static const HANDLE hFileNull;

  CFile() = default;
  explicit CFile(HANDLE file) : m_hFile(file) {}
  // Opens `fileName`; raises CFileException when it cannot.
  CFile(LPCWSTR fileName, UINT openFlags);
  // Closes the file if it is open, reporting nothing.
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Opens `fileName` with OpenFlags: with modeCreate an existing file is emptied unless
  // modeNoTruncate. FALSE on failure, with the cause in `error` when given.
  virtual BOOL Open(LPCWSTR fileName, UINT openFlags, CFileException* error = nullptr);
  // Reads up to `count` bytes; returns how many were read (0 at the end).
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG length);
  virtual void Flush();
  virtual void Close();
  // Closes without raising anything.
  virtual void Abort();

  CString GetFilePath() const { return m_strFileName; }
  // The name without its folder.
  CString GetFileName() const;

  HANDLE m_hFile = hFileNull;

 protected:
  CString m_strFileName;
};
