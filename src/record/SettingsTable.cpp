/*
 * Each setting is read and written through its row's member pointer, whichever of the three field
 * types it holds. A new Settings gets every row's default value the same way.
 */
#include "record/SettingsTable.h"

Settings::Settings() {
    for (const SettingRow& row : kSettingsTable) SetSettingValue(*this, row, row.defaultValue);
}

int32_t SettingValue(const Settings& settings, const SettingRow& row) {
    // A flag casts to 0 or 1, and a player casts to its number.
    return std::visit([&settings](auto field) { return static_cast<int32_t>(settings.*field); },
                      row.field);
}

void SetSettingValue(Settings& settings, const SettingRow& row, int32_t value) {
    std::visit(
        [&settings, value](auto field) {
            using Value = std::remove_reference_t<decltype(settings.*field)>;
            if constexpr (std::is_same_v<Value, bool>) {
                settings.*field = value != 0;
            } else {
                settings.*field = static_cast<Value>(value);
            }
        },
        row.field);
}

const SettingRow* FindSetting(std::string_view key) {
    for (const SettingRow& row : kSettingsTable) {
        // Keys are compared as whole strings, and the first matching row is returned.
        if (row.key == key) return &row;
    }
    return nullptr;
}
