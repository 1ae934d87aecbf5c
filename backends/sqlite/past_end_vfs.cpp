/*
 * Wraps the system's SQLite VFS so that the part of a read beyond the end of a main database file
 * comes back as 0xFF bytes instead of zeros. past_end_vfs registers the wrapper once and answers
 * the name to open a connection with. SQLite then calls open, which sets up a PastEndFile around
 * the system's own file, and later calls go through kMethods to that inner file. Only read changes
 * a result; the rest is passed on.
 */
#include "backends/sqlite/past_end_vfs.h"

#include <sqlite3.h>

#include <cstring>

namespace engine::sqlite_backend {

namespace {

constexpr char kName[] = "hb-past-end-ff";
constexpr unsigned char kFill = 0xFF;

// SQLite's file, followed in the same allocation by the system's file it wraps.
struct PastEndFile {
  // Must stay the first member: SQLite knows the file only by a pointer to this base, and the
  // casts to PastEndFile rely on both having the same address.
  sqlite3_file base;
  sqlite3_file* real;
  bool database;
};

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<PastEndFile*>(file)->real; }
const sqlite3_io_methods* methods(sqlite3_file* file) { return real(file)->pMethods; }
sqlite3_vfs* system_vfs(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

// The system's VFS reports a short read and fills the rest of the buffer with zeros, which SQLite
// may take for real content. For the main database the missing part is overwritten here, so a
// cut-off page does not look like an empty one. Journals and logs keep the system's answer.
int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  int rc = methods(file)->xRead(real(file), buffer, amount, offset);
  if (rc != SQLITE_IOERR_SHORT_READ || !reinterpret_cast<PastEndFile*>(file)->database) return rc;
  sqlite3_int64 size = 0;
  if (methods(file)->xFileSize(real(file), &size) != SQLITE_OK) return SQLITE_IOERR_READ;
  // With a file of 5096 bytes, a read of 4096 at offset 4096 holds 1000 real bytes and the last
  // 3096 are filled. A read that starts beyond the end holds none and is filled completely.
  sqlite3_int64 held = size > offset ? size - offset : 0;
  // The size is asked for after the read, so the file may have grown by then; the check keeps the
  // length from going negative. The code stays a short read, so SQLite still learns of it.
  if (held < amount) std::memset(static_cast<char*>(buffer) + held, kFill, static_cast<std::size_t>(amount - held));
  return rc;
}

// Version 2: the shared-memory calls that WAL needs, and no memory mapping, whose reads would bypass read().
const sqlite3_io_methods kMethods = {
    2,
    [](sqlite3_file* f) { return methods(f)->xClose(real(f)); },
    read,
    [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return methods(f)->xWrite(real(f), b, n, o); },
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

int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* wrapper = reinterpret_cast<PastEndFile*>(file);
  // The system's file starts right behind the wrapper, in the extra room that szOsFile asks for in
  // make_vfs.
  wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
  // SQLite sets this flag for the main database only; journals, the WAL and temporary files are
  // opened with other flags.
  wrapper->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  int rc = system_vfs(vfs)->xOpen(system_vfs(vfs), name, wrapper->real, flags, out_flags);
  // SQLite closes a file whose methods are set even when the open failed, so they follow the real file's.
  wrapper->base.pMethods = wrapper->real->pMethods ? &kMethods : nullptr;
  return rc;
}

sqlite3_vfs make_vfs(sqlite3_vfs* system) {
  sqlite3_vfs vfs{};
  // Version 2 is the one that adds xCurrentTimeInt64, set below. Version 3 would also promise the
  // system call overrides, which this table leaves empty.
  vfs.iVersion = 2;
  // SQLite allocates this many bytes for each file it opens. If the wrapper takes 24 bytes and the
  // system's file 120, the sum is 144; anything less would let the system's xOpen write past the
  // end.
  vfs.szOsFile = static_cast<int>(sizeof(PastEndFile)) + system->szOsFile;
  vfs.mxPathname = system->mxPathname;
  vfs.zName = kName;
  // system_vfs reads this pointer back in every forwarded call. The system's functions must be
  // given their own VFS, not this one, because they may look into its pAppData.
  vfs.pAppData = system;
  vfs.xOpen = open;
  vfs.xDelete = [](sqlite3_vfs* v, const char* n, int sync) { return system_vfs(v)->xDelete(system_vfs(v), n, sync); };
  vfs.xAccess = [](sqlite3_vfs* v, const char* n, int flags, int* out) {
    return system_vfs(v)->xAccess(system_vfs(v), n, flags, out);
  };
  vfs.xFullPathname = [](sqlite3_vfs* v, const char* n, int size, char* out) {
    return system_vfs(v)->xFullPathname(system_vfs(v), n, size, out);
  };
  vfs.xDlOpen = [](sqlite3_vfs* v, const char* n) { return system_vfs(v)->xDlOpen(system_vfs(v), n); };
  vfs.xDlError = [](sqlite3_vfs* v, int size, char* out) { system_vfs(v)->xDlError(system_vfs(v), size, out); };
  vfs.xDlSym = [](sqlite3_vfs* v, void* h, const char* s) { return system_vfs(v)->xDlSym(system_vfs(v), h, s); };
  vfs.xDlClose = [](sqlite3_vfs* v, void* h) { system_vfs(v)->xDlClose(system_vfs(v), h); };
  vfs.xRandomness = [](sqlite3_vfs* v, int size, char* out) {
    return system_vfs(v)->xRandomness(system_vfs(v), size, out);
  };
  vfs.xSleep = [](sqlite3_vfs* v, int us) { return system_vfs(v)->xSleep(system_vfs(v), us); };
  vfs.xCurrentTime = [](sqlite3_vfs* v, double* out) { return system_vfs(v)->xCurrentTime(system_vfs(v), out); };
  vfs.xGetLastError = [](sqlite3_vfs* v, int size, char* out) {
    return system_vfs(v)->xGetLastError(system_vfs(v), size, out);
  };
  vfs.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
    return system_vfs(v)->xCurrentTimeInt64(system_vfs(v), out);
  };
  return vfs;
}

}  // namespace

// Both statics are set up once, on the first call, even when several threads arrive together.
// SQLite keeps the pointer to the registered VFS, so the object has to live as long as the
// program. A failed registration is remembered too, and later calls then answer null again.
const char* past_end_vfs() {
  static sqlite3_vfs vfs = make_vfs(sqlite3_vfs_find(nullptr));
  // The 0 keeps the system's VFS as the default, so only connections that ask for this name get
  // the changed reads.
  static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  return registered ? kName : nullptr;
}

}  // namespace engine::sqlite_backend
