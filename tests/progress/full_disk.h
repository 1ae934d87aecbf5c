/*
 * Puts a thin layer between SQLite and the system's file system that hands calls on and can refuse
 * writes. The constructor registers it as the default, so code that opens a database without
 * naming a file system passes through open(), which sets up a File around the real file. SQLite
 * then calls the functions in kMethods on that File, and each finds the real file behind it. The
 * flag set by fill() and cleared by empty() is read at every write, so a change also reaches files
 * already open. The object must outlive the connections opened through it, since their files point
 * back to it.
 */
#pragma once
// A disk that fills up and empties again on a test's word: while it lives, every connection SQLite opens
// goes through a file system whose writes answer SQLITE_FULL while the disk is full, as a real one does.
#include <sqlite3.h>

#include <cerrno>

namespace test_support {

class FullDisk {
 public:
  // Becomes SQLite's default file system, the disk empty.
  FullDisk() {
    // Has to come before the registration below: afterwards a null name would find vfs_ itself,
    // and the calls handed on would go round in circles.
    system_ = sqlite3_vfs_find(nullptr);
    // Version 2 ends with xCurrentTimeInt64. The system call entries of version 3 stay null, and
    // SQLite does not look at them under this number.
    vfs_.iVersion = 2;
    // SQLite allocates this many bytes for each file it opens: the wrapper comes first, and the
    // real file's own state lies directly behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + system_->szOsFile;
    vfs_.mxPathname = system_->mxPathname;
    vfs_.zName = "hb-test-full-disk";
    vfs_.pAppData = this;
    vfs_.xOpen = open;
    // The functions handed on to get the system's own structure and not this one, because they may
    // read their own data from it.
    vfs_.xDelete = [](sqlite3_vfs* v, const char* n, int s) { return sys(v)->xDelete(sys(v), n, s); };
    vfs_.xAccess = [](sqlite3_vfs* v, const char* n, int f, int* o) { return sys(v)->xAccess(sys(v), n, f, o); };
    vfs_.xFullPathname = [](sqlite3_vfs* v, const char* n, int s, char* o) {
      return sys(v)->xFullPathname(sys(v), n, s, o);
    };
    vfs_.xDlOpen = [](sqlite3_vfs* v, const char* n) { return sys(v)->xDlOpen(sys(v), n); };
    vfs_.xDlError = [](sqlite3_vfs* v, int s, char* o) { sys(v)->xDlError(sys(v), s, o); };
    vfs_.xDlSym = [](sqlite3_vfs* v, void* h, const char* s) { return sys(v)->xDlSym(sys(v), h, s); };
    vfs_.xDlClose = [](sqlite3_vfs* v, void* h) { sys(v)->xDlClose(sys(v), h); };
    vfs_.xRandomness = [](sqlite3_vfs* v, int s, char* o) { return sys(v)->xRandomness(sys(v), s, o); };
    vfs_.xSleep = [](sqlite3_vfs* v, int us) { return sys(v)->xSleep(sys(v), us); };
    vfs_.xCurrentTime = [](sqlite3_vfs* v, double* o) { return sys(v)->xCurrentTime(sys(v), o); };
    vfs_.xGetLastError = [](sqlite3_vfs* v, int s, char* o) { return sys(v)->xGetLastError(sys(v), s, o); };
    vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* o) { return sys(v)->xCurrentTimeInt64(sys(v), o); };
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FullDisk() {
    // Registering the system's file system a second time is allowed and makes it the default
    // again.
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(system_, 1);
  }
  // SQLite keeps the address of vfs_, and pAppData and each File point to this object, so it must
  // stay where it was built.
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void fill() { full_ = true; }
  void empty() { full_ = false; }

 private:
  struct File {
    // Must stay the first member: SQLite only knows the address of a sqlite3_file, and the casts
    // back to File rely on both addresses being the same.
    sqlite3_file base;
    sqlite3_file* real;
    FullDisk* disk;
  };

  static sqlite3_vfs* sys(sqlite3_vfs* vfs) { return static_cast<FullDisk*>(vfs->pAppData)->system_; }
  static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
  static const sqlite3_io_methods* methods(sqlite3_file* file) { return real(file)->pMethods; }

  static int write(sqlite3_file* f, const void* bytes, int n, sqlite3_int64 offset) {
    // A refused write leaves the real file untouched, with no part of the bytes written. Reads,
    // truncation and syncs go on working while the disk is full.
    if (reinterpret_cast<File*>(f)->disk->full_) {
      errno = ENOSPC;
      return SQLITE_FULL;
    }
    return methods(f)->xWrite(real(f), bytes, n, offset);
  }

  // Version 2 reaches as far as the shared memory functions, which write-ahead logging uses. The
  // two null entries at the end belong to version 3 and are not called.
  static constexpr sqlite3_io_methods kMethods = {
      2,
      [](sqlite3_file* f) { return methods(f)->xClose(real(f)); },
      [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return methods(f)->xRead(real(f), b, n, o); },
      write,
      [](sqlite3_file* f, sqlite3_int64 size) { return methods(f)->xTruncate(real(f), size); },
      [](sqlite3_file* f, int flags) { return methods(f)->xSync(real(f), flags); },
      [](sqlite3_file* f, sqlite3_int64* size) { return methods(f)->xFileSize(real(f), size); },
      [](sqlite3_file* f, int lock) { return methods(f)->xLock(real(f), lock); },
      [](sqlite3_file* f, int lock) { return methods(f)->xUnlock(real(f), lock); },
      [](sqlite3_file* f, int* out) { return methods(f)->xCheckReservedLock(real(f), out); },
      [](sqlite3_file* f, int op, void* arg) { return methods(f)->xFileControl(real(f), op, arg); },
      [](sqlite3_file* f) { return methods(f)->xSectorSize(real(f)); },
      [](sqlite3_file* f) { return methods(f)->xDeviceCharacteristics(real(f)); },
      [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return methods(f)->xShmMap(real(f), page, size, extend, out);
      },
      [](sqlite3_file* f, int offset, int n, int flags) { return methods(f)->xShmLock(real(f), offset, n, flags); },
      [](sqlite3_file* f) { methods(f)->xShmBarrier(real(f)); },
      [](sqlite3_file* f, int remove) { return methods(f)->xShmUnmap(real(f), remove); },
      nullptr,
      nullptr,
  };

  static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    auto* wrapper = reinterpret_cast<File*>(file);
    // The first byte past the wrapper, inside the room that szOsFile asked for.
    wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    wrapper->disk = static_cast<FullDisk*>(vfs->pAppData);
    int rc = sys(vfs)->xOpen(sys(vfs), name, wrapper->real, flags, out_flags);
    // SQLite closes a file whose methods are set even when the open failed.
    wrapper->base.pMethods = wrapper->real->pMethods ? &kMethods : nullptr;
    return rc;
  }

  sqlite3_vfs vfs_{};
  sqlite3_vfs* system_ = nullptr;
  bool full_ = false;
};

}  // namespace test_support
