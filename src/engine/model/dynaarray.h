// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <utility>

namespace tw {

// Receives the message of a block that could not be allocated.
using MemoryErrorHandler = std::function<void(const QString& message)>;

// Sends the memory errors of the record arrays to `handler` while it lives, so that whoever runs an operation
// reports them its own way (the window in a message box, the command-line tool in its one error line, reading a
// file in its result). Scopes nest; without any, the message goes to stderr.
class MemoryErrorScope final {
public:
    explicit MemoryErrorScope(MemoryErrorHandler handler);
    ~MemoryErrorScope();
    MemoryErrorScope(const MemoryErrorScope&) = delete;
    MemoryErrorScope& operator=(const MemoryErrorScope&) = delete;

private:
    MemoryErrorHandler previous_;
};

void reportMemoryError(const QString& message);

// The message for an operation that ran out of memory.
QString memoryErrorMessage();

// Hands out the blocks of a TDynaArray. Tests pass their own to make allocations fail.
class BlockAllocator {
public:
    virtual ~BlockAllocator() = default;
    // Returns a block or null; on null, errno holds the reason. The array constructs every record it uses, so the
    // block's bytes are left as they are; a large block comes with its memory pages already provided.
    virtual void* allocate(std::size_t bytes) noexcept;
    virtual void release(void* block) noexcept { std::free(block); }
    static BlockAllocator& system();
};

// A growable array of records in one contiguous block with a cursor that publishes the current record's
// address into a pointer variable named at creation. The block holds room for a whole multiple of 100 records
// and is replaced (never resized in place) when that multiple changes. New records are value-initialised.
// When a block cannot be allocated the error is reported and the operation is abandoned with the array unchanged.
template <typename T> class TDynaArray final {
public:
    // Publishes nothing. Not explicit, so that records holding arrays can be value-initialised with {}.
    TDynaArray() : TDynaArray(nullptr) {}
    explicit TDynaArray(T** typpoi, BlockAllocator& allocator = BlockAllocator::system())
        : outeraobj_(typpoi), allocator_(&allocator) {}
    ~TDynaArray() { destroyRecords(); }

    TDynaArray(const TDynaArray&) = delete;
    TDynaArray& operator=(const TDynaArray&) = delete;
    TDynaArray(TDynaArray&& other) noexcept { takeFrom(other); }
    TDynaArray& operator=(TDynaArray&& other) noexcept {
        if (this != &other) {
            destroyRecords();
            takeFrom(other);
        }
        return *this;
    }

    T* GetObject(std::uint32_t index) {
        if (index >= count_)
            return nullptr;
        aobjnr_ = static_cast<std::int32_t>(index);
        aobj_ = poi_ + index;
        publish(aobj_);
        return aobj_;
    }

    T* Add() {
        T* fresh = nullptr;
        if (!makeRoomFor(count_ + 1, fresh))
            return nullptr;
        if (fresh)
            relocate(fresh, count_ + 1);
        new (poi_ + count_) T{};
        ++count_;
        return GetObject(count_ - 1);
    }

    // Makes room for `records` records at once, in the block the array has at that count, so that adding up to
    // that count moves no record again (reading a file or importing a list). False, reported, when the block
    // cannot be allocated; the array is then unchanged.
    bool Reserve(std::uint32_t records) {
        T* fresh = nullptr;
        if (!makeRoomFor(records, fresh))
            return false;
        if (fresh)
            relocate(fresh, records);
        return true;
    }

    T* Insert(std::int32_t nr) {
        if (nr < 0 || static_cast<std::uint32_t>(nr) > count_)
            return nullptr;
        T* fresh = nullptr;
        if (!makeRoomFor(count_ + 1, fresh))
            return nullptr;
        if (fresh)
            relocate(fresh, count_ + 1);
        const auto at = static_cast<std::uint32_t>(nr);
        if (at < count_) {
            new (poi_ + count_) T(std::move(poi_[count_ - 1]));
            for (std::uint32_t i = count_ - 1; i > at; --i)
                poi_[i] = std::move(poi_[i - 1]);
            poi_[at] = T{};
        } else {
            new (poi_ + at) T{};
        }
        ++count_;
        aobjnr_ = nr;
        aobj_ = poi_ + at;
        publish(aobj_);
        return aobj_;
    }

    void Delete(std::int32_t nr) {
        if (nr < 0 || static_cast<std::uint32_t>(nr) >= count_)
            return;
        T* fresh = nullptr;
        if (count_ > 1 && !allocateFor(count_ - 1, fresh))
            return;
        for (auto i = static_cast<std::uint32_t>(nr); i + 1 < count_; ++i)
            *GetObject(i) = std::move(poi_[i + 1]);
        if (count_ == 1) {
            poi_[0].~T();
            releaseBlock();
        } else if (fresh) {
            relocate(fresh, count_ - 1);
        } else {
            poi_[count_ - 1].~T();
        }
        --count_;
        aobjnr_ = -1;
        aobj_ = nullptr;
        publish(nullptr);
    }

    // Removes the records from `records` on at once. False, reported, when the smaller block cannot be allocated;
    // the array is then unchanged.
    bool Truncate(std::uint32_t records) {
        if (records >= count_)
            return true;
        if (records == 0) {
            Clear();
            return true;
        }
        T* fresh = nullptr;
        if (!allocateFor(records, fresh))
            return false;
        if (fresh) {
            relocate(fresh, records);
        } else {
            for (std::uint32_t i = records; i < count_; ++i)
                poi_[i].~T();
        }
        count_ = records;
        aobjnr_ = -1;
        aobj_ = nullptr;
        publish(nullptr);
        return true;
    }

    void Change(std::int32_t nr1, std::int32_t nr2) {
        if (nr1 < 0 || nr2 < 0 || static_cast<std::uint32_t>(nr1) >= count_ ||
            static_cast<std::uint32_t>(nr2) >= count_)
            return;
        if (nr1 != nr2)
            std::swap(poi_[nr1], poi_[nr2]);
        GetObject(static_cast<std::uint32_t>(nr2));
    }

    void Clear() {
        destroyRecords();
        aobjnr_ = -1;
        aobj_ = nullptr;
        publish(nullptr);
    }

    void First() {
        if (count_ > 0)
            GetObject(0);
    }

    bool Next() {
        if (count_ == 0 || aobjnr_ < -1 || aobjnr_ >= static_cast<std::int32_t>(count_) - 1)
            return false;
        GetObject(static_cast<std::uint32_t>(aobjnr_ + 1));
        return true;
    }

    bool WhileNext() {
        if (count_ == 0 || aobjnr_ < 0 || static_cast<std::uint32_t>(aobjnr_) >= count_)
            return false;
        aobj_ = poi_ + aobjnr_;
        publish(aobj_);
        ++aobjnr_;
        return true;
    }

    // Makes the array publish into another variable (after the owner of that variable changed).
    void setPublishTarget(T** typpoi) { outeraobj_ = typpoi; }

    // Exchanges the records with another array; each keeps its own publish target, neither has a current record.
    void swapRecords(TDynaArray& other) noexcept {
        std::swap(poi_, other.poi_);
        std::swap(count_, other.count_);
        std::swap(amemsize_, other.amemsize_);
        std::swap(allocator_, other.allocator_);
        for (TDynaArray* a : {this, &other}) {
            a->aobjnr_ = -1;
            a->aobj_ = nullptr;
            a->publish(nullptr);
        }
    }

    std::uint32_t count() const { return count_; }
    std::int32_t aobjnr() const { return aobjnr_; }
    std::uint32_t amemsize() const { return amemsize_; }
    static constexpr std::uint32_t buffersize() { return 100; }
    static constexpr std::uint32_t size() { return sizeof(T); }
    T* aobj() const { return aobj_; }
    const T* poi() const { return poi_; }
    bool empty() const { return count_ == 0; }

    T& operator[](std::uint32_t i) { return poi_[i]; }
    const T& operator[](std::uint32_t i) const { return poi_[i]; }
    T* begin() { return poi_; }
    T* end() { return poi_ + count_; }
    const T* begin() const { return poi_; }
    const T* end() const { return poi_ + count_; }

private:
    static std::uint64_t blockBytes(std::uint32_t records) {
        if (records == 0)
            return 0;
        return (static_cast<std::uint64_t>(records - 1) / buffersize() + 1) * sizeof(T) * buffersize();
    }

    // Like allocateFor, but keeps a larger block made by Reserve.
    bool makeRoomFor(std::uint32_t records, T*& fresh) {
        return blockBytes(records) <= amemsize_ || allocateFor(records, fresh);
    }

    // Allocates a new block when `records` records need room of another size than the current
    // block; `fresh` stays null when the current block fits. Reports and returns false when allocation fails.
    bool allocateFor(std::uint32_t records, T*& fresh) {
        const std::uint64_t bytes = blockBytes(records);
        if (bytes == amemsize_)
            return true;
        int error = ENOMEM;
        if (bytes <= UINT32_MAX) {
            errno = 0;
            fresh = static_cast<T*>(allocator_->allocate(static_cast<std::size_t>(bytes)));
            error = errno;
        }
        if (fresh)
            return true;
        const QString size = QString::number(bytes);
        if (poi_ == nullptr)
            reportMemoryError(
                QStringLiteral("Error 1 while trying to allocate %1 bytes of RAM. Not enough memory.").arg(size));
        else if (bytes > amemsize_)
            reportMemoryError(QStringLiteral("Error 2 while trying to allocate %1 bytes of RAM. Not enough memory.%2")
                                  .arg(size)
                                  .arg(error));
        else
            reportMemoryError(
                QStringLiteral("Error 3 while trying to allocate %1 bytes of RAM. Not enough memory.").arg(size));
        return false;
    }

    // Moves the records that fit into `fresh`, which has room for `records`, and makes it the block.
    void relocate(T* fresh, std::uint32_t records) {
        const std::uint32_t keep = records < count_ ? records : count_;
        for (std::uint32_t i = 0; i < keep; ++i)
            new (fresh + i) T(std::move(poi_[i]));
        for (std::uint32_t i = 0; i < count_; ++i)
            poi_[i].~T();
        if (poi_)
            allocator_->release(poi_);
        poi_ = fresh;
        amemsize_ = static_cast<std::uint32_t>(blockBytes(records));
    }

    void destroyRecords() {
        for (std::uint32_t i = 0; i < count_; ++i)
            poi_[i].~T();
        releaseBlock();
        count_ = 0;
    }

    void releaseBlock() {
        if (poi_)
            allocator_->release(poi_);
        poi_ = nullptr;
        amemsize_ = 0;
    }

    void publish(T* address) {
        if (outeraobj_)
            *outeraobj_ = address;
    }

    void takeFrom(TDynaArray& other) {
        outeraobj_ = other.outeraobj_;
        allocator_ = other.allocator_;
        poi_ = std::exchange(other.poi_, nullptr);
        count_ = std::exchange(other.count_, 0);
        amemsize_ = std::exchange(other.amemsize_, 0);
        aobjnr_ = std::exchange(other.aobjnr_, -1);
        aobj_ = std::exchange(other.aobj_, nullptr);
    }

    T** outeraobj_ = nullptr;
    T* aobj_ = nullptr;
    T* poi_ = nullptr;
    std::uint32_t count_ = 0;
    std::int32_t aobjnr_ = -1;
    std::uint32_t amemsize_ = 0;
    BlockAllocator* allocator_ = nullptr;
};

} // namespace tw
