#pragma once
// A disk that misbehaves on demand, for the settings store's tests: while a FaultyDisk lives,
// SQLite opens every file through it (it is the default file system), and the fault it is set
// to hits every file opened after that. The faults are the ones a player's machine produces:
// a file the game may not open, a file it may only read, and a full disk. Tests run as root on
// some machines, where permissions cannot make a file unreadable, so the faults are made here.
// Close every store opened under a FaultyDisk before the disk goes.

#include <sqlite3.h>

#include <map>
#include <stdexcept>

namespace testing_support {

class FaultyDisk {
 public:
  enum class Fault {
    None,
    CannotOpen,  // the file exists but may not be opened (permissions)
    ReadOnly,    // the file may only be read
    Full,        // every write fails: no space left
    IoError,     // every write fails with an input/output error
  };

  explicit FaultyDisk(Fault fault = Fault::None) {
    real_ = sqlite3_vfs_find(nullptr);
    if (!real_) throw std::runtime_error("no SQLite file system");
    vfs_ = *real_;
    vfs_.zName = "torreta-faulty-disk";
    vfs_.pAppData = this;
    vfs_.xOpen = &FaultyDisk::open;
    fault_ = fault;
    if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK)
      throw std::runtime_error("cannot install the faulty disk");
  }
  ~FaultyDisk() { sqlite3_vfs_unregister(&vfs_); }
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  // Files opened from now on get this fault; so do writes to files already open.
  void set(Fault fault) { fault_ = fault; }

 private:
  static FaultyDisk& self(sqlite3_vfs* vfs) { return *static_cast<FaultyDisk*>(vfs->pAppData); }

  static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FaultyDisk& disk = self(vfs);
    const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    if (mainDb && disk.fault_ == Fault::CannotOpen) return SQLITE_CANTOPEN;
    if (mainDb && disk.fault_ == Fault::ReadOnly) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = disk.real_->xOpen(disk.real_, name, file, flags, outFlags);
    if (rc != SQLITE_OK || !file->pMethods) return rc;
    // The file keeps the real file system's layout; only its table of methods is swapped for a
    // copy whose writes ask the disk first.
    auto [it, added] = disk.methods_.try_emplace(file->pMethods, *file->pMethods);
    if (added) {
      it->second.xWrite = &FaultyDisk::write;
      it->second.xTruncate = &FaultyDisk::truncate;
      it->second.xClose = &FaultyDisk::close;
      if (it->second.iVersion >= 2 && it->second.xShmMap) it->second.xShmMap = &FaultyDisk::shmMap;
    }
    file->pMethods = &it->second;
    openFiles()[file] = &disk;
    return rc;
  }

  static std::map<sqlite3_file*, FaultyDisk*>& openFiles() {
    static std::map<sqlite3_file*, FaultyDisk*> files;
    return files;
  }

  // The method table the file had before the disk swapped it.
  const sqlite3_io_methods* realMethods(const sqlite3_io_methods* swapped) const {
    for (const auto& [original, copy] : methods_)
      if (&copy == swapped) return original;
    return nullptr;
  }

  int writeFault() const {
    switch (fault_) {
      case Fault::Full:
        return SQLITE_FULL;
      case Fault::IoError:
        return SQLITE_IOERR_WRITE;
      default:
        return SQLITE_OK;
    }
  }

  static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    FaultyDisk& disk = *openFiles().at(file);
    if (const int fault = disk.writeFault()) return fault;
    return disk.realMethods(file->pMethods)->xWrite(file, data, amount, offset);
  }

  static int close(sqlite3_file* file) {
    FaultyDisk& disk = *openFiles().at(file);
    openFiles().erase(file);
    return disk.realMethods(file->pMethods)->xClose(file);
  }

  // The shared-memory index of a WAL file grows on disk too: on a full disk that fails first.
  static int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    FaultyDisk& disk = *openFiles().at(file);
    if (disk.writeFault()) return SQLITE_IOERR_SHMSIZE;
    return disk.realMethods(file->pMethods)->xShmMap(file, region, size, extend, out);
  }

  static int truncate(sqlite3_file* file, sqlite3_int64 size) {
    FaultyDisk& disk = *openFiles().at(file);
    if (const int fault = disk.writeFault()) return fault;
    return disk.realMethods(file->pMethods)->xTruncate(file, size);
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  Fault fault_ = Fault::None;
  std::map<const sqlite3_io_methods*, sqlite3_io_methods> methods_;
};

}  // namespace testing_support
