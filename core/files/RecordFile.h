// A file of fixed-size records (the typed file of the data layer).
//
// Error policy: tryOpen() returns an I/O result (0 ok, 2 not found, 3 path
// not found, 5 access denied, 32 held by another process, others as the
// system gives them); everything else that fails (create, read, write, seek,
// truncate) throws lbx::IOError naming the code and the file. A length that is
// not a multiple of the record size counts whole records only.
//
// Opening takes a shared lock (flock); a process holding an exclusive lock on
// the file makes tryOpen() answer 32.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <vector>

namespace lbx {

class IOError : public std::runtime_error {
public:
    IOError(int code, std::string file);
    int code() const { return code_; }
    const std::string& file() const { return file_; }

private:
    int code_;
    std::string file_;
};

// Maps an errno value to the I/O result codes above.
int ioResultFromErrno(int err);

// Every whole record of a file as a read-only mapping of the file (no copy).
// It stays valid while the view lives, also when the file is closed or
// replaced meanwhile.
class RecordView {
public:
    RecordView() = default;
    RecordView(RecordView&& other) noexcept;
    RecordView& operator=(RecordView&& other) noexcept;
    RecordView(const RecordView&) = delete;
    RecordView& operator=(const RecordView&) = delete;
    ~RecordView();

    std::size_t count() const { return count_; }
    const void* record(std::size_t i) const {
        return static_cast<const char*>(map_) + i * size_;
    }
    template <class T>
    const T& as(std::size_t i) const {
        static_assert(std::is_trivially_copyable_v<T> && alignof(T) == 1);
        return *static_cast<const T*>(record(i));
    }

private:
    friend class RecordFile;
    void* map_ = nullptr;
    std::size_t bytes_ = 0;
    std::size_t count_ = 0;
    std::size_t size_ = 0;
};

class RecordFile {
public:
    explicit RecordFile(std::size_t recordSize) : size_(recordSize) {}
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    void assign(std::string path);   // the name; closes an open file first
    const std::string& path() const { return path_; }
    std::size_t recordSize() const { return size_; }

    int tryOpen();     // read/write; looks the name up without regard to case
    void create();     // new empty file in the spelling given (truncates)
    void close();
    bool isOpen() const { return fd_ >= 0; }

    std::int64_t count() const;      // whole records
    std::int64_t position() const { return pos_; }
    void seek(std::int64_t record);
    bool eof() const { return pos_ >= count(); }
    void read(void* record);         // at the position, then advances
    void write(const void* record);  // at the position, then advances
    void append(const void* record); // at the end
    void truncate();                 // at the position

    // Bulk calls: every whole record in one read / the given records in one write.
    std::vector<char> readAllBytes();
    template <class T>
    std::vector<T> readAll() {
        static_assert(std::is_trivially_copyable_v<T>);
        std::vector<char> b = readAllBytes();
        std::vector<T> out(b.size() / sizeof(T));
        if (!out.empty()) std::memcpy(out.data(), b.data(), out.size() * sizeof(T));
        return out;
    }
    // The whole file as a mapping (see RecordView).
    RecordView view();
    void appendAll(const void* records, std::size_t n);
    // Replaces the whole file in one step: the new content goes to a
    // side file first, which is then renamed over the old one. The file is
    // open afterwards, positioned at record 0.
    void replaceAll(const void* records, std::size_t n);
    template <class T>
    void replaceAll(const std::vector<T>& recs) {
        replaceAll(recs.data(), recs.size());
    }
    // The same, the new content being the records the pointers show, in order.
    void replaceAllFrom(const void* const* records, std::size_t n);

private:
    [[noreturn]] void fail(int err) const;
    // Writes the side file with `write` (false on an error, errno set), then
    // renames it over the file and opens the new file.
    template <class Write>
    void replaceWith(Write&& write);
    std::string openedPath_;
    std::string path_;
    std::size_t size_;
    int fd_ = -1;
    std::int64_t pos_ = 0;
};

}  // namespace lbx

