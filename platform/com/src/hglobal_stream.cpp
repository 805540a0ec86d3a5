// CreateStreamOnHGlobal: an IStream over a global memory block that grows as it is
// written. Clones share the block and keep their own position.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include <objbase.h>
#include <winbase.h>

namespace {

// The block a stream and its clones share, and the stream's size within it.
struct SharedBlock {
  // The movable global block. Because Reserve only grows it, it can be larger than size.
  HGLOBAL handle = nullptr;
  // The stream's logical length, shared by every clone. Bytes in the block past it belong to the
  // stream only after a write or SetSize zero-fills them.
  ULONGLONG size = 0;
  bool deleteOnRelease = false;

  // Runs when the last stream holding the shared_ptr is released. The handle is freed only when
  // the creator asked for it.
  ~SharedBlock() {
    if (deleteOnRelease) GlobalFree(handle);
  }

  // Grows the block to at least `bytes` without changing size, and never shrinks it. GlobalReAlloc
  // may return a different handle, so handle is replaced, and every access locks block_->handle
  // afresh instead of keeping a pointer. On failure the old handle stays valid and false is
  // returned.
  bool Reserve(ULONGLONG bytes) {
    if (bytes <= GlobalSize(handle)) return true;
    const HGLOBAL grown = GlobalReAlloc(handle, static_cast<SIZE_T>(bytes), GMEM_MOVEABLE);
    if (grown == nullptr) return false;
    handle = grown;
    return true;
  }
};

class HGlobalStream final : public IStream {
 public:
  explicit HGlobalStream(std::shared_ptr<SharedBlock> block) : block_(std::move(block)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) override {
    if (ppvObject == nullptr) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_ISequentialStream) ||
        IsEqualIID(riid, IID_IStream)) {
      *ppvObject = static_cast<IStream*>(this);
      AddRef();
      return S_OK;
    }
    *ppvObject = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  // Deleting the stream at zero drops its share of the block. The block itself goes only when no
  // clone still holds it.
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // Copies up to cb bytes from position_. At or past the end it copies nothing, reports 0 and
  // still returns S_OK. Example: size 10, position 8, cb 5 gives n 2 and position 10.
  HRESULT STDMETHODCALLTYPE Read(void* pv, ULONG cb, ULONG* pcbRead) override {
    if (pv == nullptr && cb > 0) return STG_E_INVALIDPOINTER;
    const ULONGLONG available = position_ < block_->size ? block_->size - position_ : 0;
    const ULONG n = static_cast<ULONG>(std::min<ULONGLONG>(cb, available));
    if (n > 0) {
      const auto* data = static_cast<const BYTE*>(GlobalLock(block_->handle));
      std::memcpy(pv, data + position_, n);
      GlobalUnlock(block_->handle);
    }
    position_ += n;
    if (pcbRead) *pcbRead = n;
    return S_OK;
  }

  // Writing past the end grows the block. A gap between the old size and position_, left by
  // seeking beyond the end, is zero-filled first. Example: size 4, position 6, cb 3 reserves 9,
  // zeroes bytes 4..5, copies to 6..8 and sets size to 9.
  HRESULT STDMETHODCALLTYPE Write(const void* pv, ULONG cb, ULONG* pcbWritten) override {
    // Zeroed first so that every failure return reports nothing written.
    if (pcbWritten) *pcbWritten = 0;
    if (pv == nullptr && cb > 0) return STG_E_INVALIDPOINTER;
    if (cb == 0) return S_OK;
    const ULONGLONG end = position_ + cb;
    // On failure neither position_ nor size has changed.
    if (!block_->Reserve(end)) return STG_E_MEDIUMFULL;
    auto* data = static_cast<BYTE*>(GlobalLock(block_->handle));
    if (position_ > block_->size)
      std::memset(data + block_->size, 0, static_cast<size_t>(position_ - block_->size));
    std::memcpy(data + position_, pv, cb);
    GlobalUnlock(block_->handle);
    position_ = end;
    // Overwriting inside the stream leaves size alone; size only grows here.
    block_->size = std::max(block_->size, end);
    if (pcbWritten) *pcbWritten = cb;
    return S_OK;
  }

  // Moves relative to the start, the current position or size. Positions past the end are allowed
  // and take effect on the next write. A result below zero is refused and leaves position_ as it
  // was. Example: size 10 with STREAM_SEEK_END and -3 gives 7.
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin,
                                 ULARGE_INTEGER* plibNewPosition) override {
    LONGLONG base = 0;
    switch (dwOrigin) {
      case STREAM_SEEK_SET:
        base = 0;
        break;
      case STREAM_SEEK_CUR:
        base = static_cast<LONGLONG>(position_);
        break;
      case STREAM_SEEK_END:
        base = static_cast<LONGLONG>(block_->size);
        break;
      default:
        return STG_E_INVALIDFUNCTION;
    }
    if (base + dlibMove.QuadPart < 0) return STG_E_INVALIDFUNCTION;
    position_ = static_cast<ULONGLONG>(base + dlibMove.QuadPart);
    if (plibNewPosition) plibNewPosition->QuadPart = position_;
    return S_OK;
  }

  // Growing zero-fills the new bytes. Shrinking only lowers size and keeps the block's capacity.
  // position_ is not touched, so it can end up past the end.
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER libNewSize) override {
    if (!block_->Reserve(libNewSize.QuadPart)) return STG_E_MEDIUMFULL;
    if (libNewSize.QuadPart > block_->size) {
      auto* data = static_cast<BYTE*>(GlobalLock(block_->handle));
      std::memset(data + block_->size, 0, static_cast<size_t>(libNewSize.QuadPart - block_->size));
      GlobalUnlock(block_->handle);
    }
    block_->size = libNewSize.QuadPart;
    return S_OK;
  }

  // Copies in one pass through one heap buffer. The amount is capped by cb, by what remains from
  // position_, and by the largest ULONG. The buffer has at least one byte, so get() is non-null
  // when n is 0. The source position advances by what was read even when the destination's Write
  // fails, and that failure is returned.
  HRESULT STDMETHODCALLTYPE CopyTo(IStream* pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead,
                                   ULARGE_INTEGER* pcbWritten) override {
    if (pstm == nullptr) return STG_E_INVALIDPOINTER;
    const ULONGLONG available = position_ < block_->size ? block_->size - position_ : 0;
    const ULONG n =
        static_cast<ULONG>(std::min<ULONGLONG>({cb.QuadPart, available, 0xFFFFFFFFull}));
    std::unique_ptr<BYTE[]> buffer(new BYTE[n ? n : 1]);
    ULONG read = 0, written = 0;
    Read(buffer.get(), n, &read);
    const HRESULT result = pstm->Write(buffer.get(), read, &written);
    if (pcbRead) pcbRead->QuadPart = read;
    if (pcbWritten) pcbWritten->QuadPart = written;
    return result;
  }

  // Data already lives in the block, so there is nothing to commit or revert.
  HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Revert() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return STG_E_INVALIDFUNCTION;
  }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return STG_E_INVALIDFUNCTION;
  }

  // Only type, size and mode are filled. The name stays null after the memset, so the caller has
  // no string to free.
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* pstatstg, DWORD) override {
    if (pstatstg == nullptr) return STG_E_INVALIDPOINTER;
    std::memset(pstatstg, 0, sizeof *pstatstg);
    pstatstg->type = STGTY_STREAM;
    pstatstg->cbSize.QuadPart = block_->size;
    pstatstg->grfMode = 2;  // STGM_READWRITE
    return S_OK;
  }

  // The clone shares block_, so writes and size changes are seen by both. It starts at this
  // stream's position and moves on its own after that, and it carries one reference for the
  // caller.
  HRESULT STDMETHODCALLTYPE Clone(IStream** ppstm) override {
    if (ppstm == nullptr) return STG_E_INVALIDPOINTER;
    auto* clone = new HGlobalStream(block_);
    clone->position_ = position_;
    *ppstm = clone;
    return S_OK;
  }

  // The current handle, which growth during Write, SetSize or CopyTo into this stream may replace.
  HGLOBAL Handle() const { return block_->handle; }

 private:
  // Private, so a stream is destroyed only through Release.
  ~HGlobalStream() = default;

  // Starts at 1 for the creator, so a new stream needs no AddRef.
  std::atomic<ULONG> references_{1};
  std::shared_ptr<SharedBlock> block_;
  // Offset of the next read or write; it can exceed block_->size after a Seek.
  ULONGLONG position_ = 0;
};

}  // namespace

extern "C" {

// With no handle, a zero-byte movable block is allocated and the stream starts empty. With a
// handle, the whole GlobalSize becomes the initial size. Lock and unlock probe the handle before
// it is adopted. On failure *ppstm stays null.
HRESULT WINAPI CreateStreamOnHGlobal(HGLOBAL hGlobal, BOOL fDeleteOnRelease, LPSTREAM* ppstm) {
  if (ppstm == nullptr) return E_INVALIDARG;
  *ppstm = nullptr;
  auto block = std::make_shared<SharedBlock>();
  if (hGlobal == nullptr) {
    block->handle = GlobalAlloc(GMEM_MOVEABLE, 0);
    if (block->handle == nullptr) return E_OUTOFMEMORY;
  } else {
    if (GlobalLock(hGlobal) == nullptr) return E_INVALIDARG;  // not a global memory block
    GlobalUnlock(hGlobal);
    block->handle = hGlobal;
    block->size = GlobalSize(hGlobal);
  }
  // With FALSE the block is never freed here and is left to the caller.
  block->deleteOnRelease = fDeleteOnRelease != FALSE;
  *ppstm = new HGlobalStream(std::move(block));
  return S_OK;
}

// Only streams made by this file pass the dynamic_cast; any other IStream gives E_INVALIDARG.
HRESULT WINAPI GetHGlobalFromStream(LPSTREAM pstm, HGLOBAL* phglobal) {
  auto* stream = dynamic_cast<HGlobalStream*>(pstm);
  if (stream == nullptr || phglobal == nullptr) return E_INVALIDARG;
  *phglobal = stream->Handle();
  return S_OK;
}

}  // extern "C"
