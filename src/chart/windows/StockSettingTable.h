#pragma once
#include <QColor>
#include <QString>

#include <vector>

// What the indicator settings edit for each indicator type: its title, its parameter rows and its
// line rows, with the base keys of the defaults store and the indicator store's getters that read
// them. The settings window, the server copy of the settings and the chart's show-all switch all
// read this one table, in its row order.
namespace StockSettingTable {

struct ParamRow {
    const char* labelKey;
    const char* baseKey;
    QString (*value)();  // the stored text or the default
};

struct LineRow {
    const char* labelKey;
    const char* enableKey;
    bool (*enabled)();
    QColor (*color)();
};

struct Type {
    int type;
    const char* titleKey;
    int page;                 // analytics page; 0: the type sends no events
    bool windowEvents;        // show, reset, cancel, confirm and hide events
    std::vector<ParamRow> params;
    std::vector<LineRow> lines;
    std::vector<int> lineEvents;   // event number of line i; the last one serves the lines after it
    std::vector<int> colorEvents;
};

// Every type, in the order 100-107, 200-209.
const std::vector<Type>& all();
// The type of that code; null for a code in no table.
const Type* typeOf(int type);

// The event id of the line switch (or colour choice) of line `index`; empty when the type has none.
QString lineEvent(const Type& t, int index);
QString colorEvent(const Type& t, int index);
// The window event ending in `number` (1 show, 2 reset, 3 cancel, 4 confirm, 5 hide); empty when none.
QString windowEvent(const Type& t, int number);

} // namespace StockSettingTable
