#pragma once
// One scene of a talk-scene file: its fields, each a key ("sceneName",
// "VoiceText", "OptionGotoA" ...) and its text value, every key at most once.
//
// The records of one file share a store: the file's text, parsed where it
// lies, and the fields of all its scenes side by side as views into it. So
// reading a file makes no string and no node per field. A record keeps its
// store alive and copies share it; a record never changes once read.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

class SceneRecordStore;

class SceneRecord {
public:
    // A key and its value. Plain views, so that a file's fields move as bytes.
    struct Field {
        std::string_view first;   // the key
        std::string_view second;  // its value
    };
    using value_type = Field;
    using const_iterator = const Field*;
    using iterator = const_iterator;

    SceneRecord() = default;
    // A record with a store of its own holding copies of the texts; a key
    // given twice keeps its last value.
    SceneRecord(std::initializer_list<Field> fields);

    const_iterator begin() const { return m_first; }
    const_iterator end() const { return m_first + m_count; }
    // The field with the key, or end().
    const_iterator find(std::string_view key) const;
    std::size_t count(std::string_view key) const { return find(key) == end() ? 0 : 1; }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

    // The same keys with the same values, in whatever order they were read.
    friend bool operator==(const SceneRecord& a, const SceneRecord& b);

private:
    friend class SceneRecordStore;
    std::shared_ptr<const SceneRecordStore> m_store;
    // Its fields, in the store.
    const Field* m_first = nullptr;
    std::uint32_t m_count = 0;
};

// As "(key, value)", for messages.
std::ostream& operator<<(std::ostream& out, const SceneRecord::Field& field);

// What the records of one file hold their texts and fields in. Records are
// built one at a time, each at the end of the store.
class SceneRecordStore : public std::enable_shared_from_this<SceneRecordStore> {
public:
    // Room for a file's text, `size` bytes and a terminating zero, for the
    // parse to work in; the fields' views may point into it.
    char* TextBuffer(std::size_t size);
    // A text kept as long as the store, for values that do not stand in the
    // file's text as they read.
    std::string_view Keep(std::string_view text);

    // Sets the key in the record, which is empty or the last one built in
    // this store: a new key is added, a key it holds takes the new value.
    // Both texts must live as long as the store (in its text or kept).
    void Set(SceneRecord& record, std::string_view key, std::string_view value);
    // As Set, for a key the record does not hold yet.
    void Append(SceneRecord& record, std::string_view key, std::string_view value) {
        // Once per field of a file: the usual case stays here.
        if (record.m_store.get() != this || record.end() != m_end || m_end == m_blockEnd) {
            MakeRoom(record);
        }
        ::new (static_cast<void*>(m_end++)) Field{key, value};
        ++record.m_count;
    }

private:
    using Field = SceneRecord::Field;
    // Makes the record the last one here, with room for one more field.
    void MakeRoom(SceneRecord& record);

    std::unique_ptr<char[]> m_text;
    std::deque<std::string> m_kept;  // a deque: growing moves no text
    // The fields, record after record, in blocks that never move: a record
    // that outgrows its block moves to a new one whole. A block's room is
    // left unwritten until a field is put there: a file's fields come to
    // about a megabyte.
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    Field* m_end = nullptr;       // past the last field
    Field* m_blockEnd = nullptr;  // past the last block's room
};
