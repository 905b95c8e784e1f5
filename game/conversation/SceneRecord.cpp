#include "game/conversation/SceneRecord.h"

#include <algorithm>

SceneRecord::SceneRecord(std::initializer_list<Field> fields) {
    auto store = std::make_shared<SceneRecordStore>();
    for (const Field& field : fields) store->Set(*this, store->Keep(field.first), store->Keep(field.second));
}

SceneRecord::const_iterator SceneRecord::begin() const {
    return m_store ? m_store->m_fields.data() + m_first : nullptr;
}

SceneRecord::const_iterator SceneRecord::find(std::string_view key) const {
    return std::find_if(begin(), end(), [key](const Field& field) { return field.first == key; });
}

bool operator==(const SceneRecord& a, const SceneRecord& b) {
    if (a.size() != b.size()) return false;
    return std::all_of(a.begin(), a.end(), [&b](const SceneRecord::Field& field) {
        auto it = b.find(field.first);
        return it != b.end() && it->second == field.second;
    });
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

void SceneRecordStore::MakeLast(SceneRecord& record) {
    const auto end = static_cast<std::uint32_t>(m_fields.size());
    if (record.m_store.get() == this && record.m_first + record.m_count == end) return;
    // So that a record's fields always stand together.
    const std::vector<SceneRecord::Field> fields(record.begin(), record.end());
    const auto old = record.m_store;  // keeps those views alive meanwhile
    record.m_store = shared_from_this();
    record.m_first = end;
    record.m_count = 0;
    for (const SceneRecord::Field& field : fields) {
        m_fields.push_back({Keep(field.first), Keep(field.second)});
        ++record.m_count;
    }
}

void SceneRecordStore::Set(SceneRecord& record, std::string_view key, std::string_view value) {
    MakeLast(record);
    auto* first = m_fields.data() + record.m_first;
    auto* held = std::find_if(first, first + record.m_count,
                              [key](const SceneRecord::Field& field) { return field.first == key; });
    if (held != first + record.m_count) {
        held->second = value;
        return;
    }
    m_fields.push_back({key, value});
    ++record.m_count;
}

void SceneRecordStore::Append(SceneRecord& record, std::string_view key, std::string_view value) {
    MakeLast(record);
    m_fields.push_back({key, value});
    ++record.m_count;
}
