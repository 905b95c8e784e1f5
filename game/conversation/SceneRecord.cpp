/*
 * Lays each record's fields side by side at the end of a shared store, as views of keys and
 * values. Set replaces the value of a key the record holds and passes a new key to Append; both
 * rely on MakeRoom, which makes the record the last one in the store, as only that one can grow in
 * place.
 */
#include "game/conversation/SceneRecord.h"

#include <algorithm>
#include <ostream>
#include <type_traits>

SceneRecord::SceneRecord(std::initializer_list<Field> fields) {
    // The store must belong to a shared_ptr, because MakeRoom hands it to the record through
    // shared_from_this.
    auto store = std::make_shared<SceneRecordStore>();
    for (const Field& field : fields) store->Set(*this, store->Keep(field.first), store->Keep(field.second));
}

SceneRecord::const_iterator SceneRecord::find(std::string_view key) const {
    return std::find_if(begin(), end(), [key](const Field& field) { return field.first == key; });
}

bool operator==(const SceneRecord& a, const SceneRecord& b) {
    // Keys are unique within a record, so with equal sizes checking one direction is enough.
    if (a.size() != b.size()) return false;
    return std::all_of(a.begin(), a.end(), [&b](const SceneRecord::Field& field) {
        auto it = b.find(field.first);
        return it != b.end() && it->second == field.second;
    });
}

std::ostream& operator<<(std::ostream& out, const SceneRecord::Field& field) {
    return out << '(' << field.first << ", " << field.second << ')';
}

char* SceneRecordStore::TextBuffer(std::size_t size) {
    m_text = std::make_unique_for_overwrite<char[]>(size + 1);
    m_text[size] = '\0';
    return m_text.get();
}

std::string_view SceneRecordStore::Keep(std::string_view text) {
    if (text.empty()) return {};
    return m_kept.emplace_back(text);
}

void SceneRecordStore::MakeRoom(SceneRecord& record) {
    if (record.m_store.get() == this && record.end() == m_end && m_end != m_blockEnd) return;
    // Its fields and one more, at the end. About 64 KiB a block: a file's
    // worth costs few allocations and leaves little room unused.
    constexpr std::size_t kBlockFields = 2048;
    const std::size_t need = record.m_count + 1;
    if (static_cast<std::size_t>(m_blockEnd - m_end) < need) {
        // A record of 3000 fields needs 3001 and gets a block of 6002, so a growing one is not
        // copied again at each field.
        const std::size_t room = std::max(kBlockFields, 2 * need);
        static_assert(std::is_trivially_destructible_v<Field> &&
                      alignof(Field) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(room * sizeof(Field)));
        m_end = reinterpret_cast<Field*>(m_blocks.back().get());
        m_blockEnd = m_end + room;
    }
    // Texts from another store are kept here.
    const auto old = record.m_store;  // keeps those texts alive meanwhile
    Field* first = m_end;
    for (const Field& field : record) {
        ::new (static_cast<void*>(m_end++))
            Field(old.get() == this ? field : Field{Keep(field.first), Keep(field.second)});
    }
    record.m_store = shared_from_this();
    record.m_first = first;
}

void SceneRecordStore::Set(SceneRecord& record, std::string_view key, std::string_view value) {
    const auto held = record.find(key);
    if (held == record.end()) {
        Append(record, key, value);
        return;
    }
    // A position, not a pointer, as MakeRoom may copy the fields elsewhere. With 3 fields and
    // position 1, the value set below is at m_end[-2], the middle one.
    const auto at = held - record.begin();
    // Made the last record here first: a record read before stays as read.
    MakeRoom(record);
    m_end[-static_cast<std::ptrdiff_t>(record.m_count) + at].second = value;
}
