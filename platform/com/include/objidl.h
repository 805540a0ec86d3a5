// Streams: ISequentialStream and IStream, as declared by COM. objbase.h declares the memory
// stream over global memory (CreateStreamOnHGlobal).
#pragma once

#include <unknwn.h>

// Origins for IStream::Seek. dlibMove is signed and counted from the start, the current position
// or the end; for example, -4 from STREAM_SEEK_END lands four bytes before the end.
#define STREAM_SEEK_SET 0
#define STREAM_SEEK_CUR 1
#define STREAM_SEEK_END 2

#define STATFLAG_DEFAULT 0
// Values of Stat's grfStatFlag: STATFLAG_DEFAULT returns a name the caller must free with
// CoTaskMemFree, while STATFLAG_NONAME leaves pwcsName null.
#define STATFLAG_NONAME 1

#define STGTY_STORAGE 1
#define STGTY_STREAM 2

#define STGC_DEFAULT 0

typedef struct tagSTATSTG {
  LPOLESTR pwcsName;  // allocated with CoTaskMemAlloc unless STATFLAG_NONAME was asked for
  DWORD type;
  ULARGE_INTEGER cbSize;
  FILETIME mtime;
  FILETIME ctime;
  FILETIME atime;
  DWORD grfMode;
  DWORD grfLocksSupported;
  CLSID clsid;
  DWORD grfStateBits;
  DWORD reserved;
} STATSTG;

struct ISequentialStream : IUnknown {
  // May succeed while reading fewer than cb bytes at the end of the stream; pcbRead reports the
  // count and may be null.
  virtual HRESULT STDMETHODCALLTYPE Read(void* pv, ULONG cb, ULONG* pcbRead) = 0;
  virtual HRESULT STDMETHODCALLTYPE Write(const void* pv, ULONG cb, ULONG* pcbWritten) = 0;
};
DEFINE_INTERFACE_IDENTITY(ISequentialStream, "0C733A30-2A1C-11CE-ADE5-00AA0044773D");
inline constexpr IID IID_ISequentialStream = __uuidof(ISequentialStream);

struct IStream : ISequentialStream {
  virtual HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin,
                                         ULARGE_INTEGER* plibNewPosition) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER libNewSize) = 0;
  // Copies cb bytes from this stream's seek position into pstm at its seek position, advancing
  // both.
  virtual HRESULT STDMETHODCALLTYPE CopyTo(IStream* pstm, ULARGE_INTEGER cb,
                                           ULARGE_INTEGER* pcbRead, ULARGE_INTEGER* pcbWritten) = 0;
  virtual HRESULT STDMETHODCALLTYPE Commit(DWORD grfCommitFlags) = 0;
  virtual HRESULT STDMETHODCALLTYPE Revert() = 0;
  virtual HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb,
                                               DWORD dwLockType) = 0;
  virtual HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb,
                                                 DWORD dwLockType) = 0;
  virtual HRESULT STDMETHODCALLTYPE Stat(STATSTG* pstatstg, DWORD grfStatFlag) = 0;
  // Returns a new stream over the same bytes, with its own seek position starting where this one
  // is.
  virtual HRESULT STDMETHODCALLTYPE Clone(IStream** ppstm) = 0;
};
typedef IStream* LPSTREAM;
DEFINE_INTERFACE_IDENTITY(IStream, "0000000C-0000-0000-C000-000000000046");
inline constexpr IID IID_IStream = __uuidof(IStream);
