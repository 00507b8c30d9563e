#pragma once

class LTTableView;
class QScrollBar;
class QWidget;

// The records lists' look: the list's background behind the rows, the client's fading scroller
// down the table and one across the rows, all following the theme.
namespace RecordScrollers {

// Puts the fading scroller on the table and returns a new one across the rows, `height` high.
QScrollBar* install(LTTableView* table, QWidget* list, int height);
// The theme's background on the list, its rows and both scrollers.
void applyTheme(QWidget* list, LTTableView* table, QScrollBar* across);

} // namespace RecordScrollers
