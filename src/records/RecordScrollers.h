#pragma once

class LTTableView;
class QScrollBar;
class QWidget;

// The records lists' look: the list's background behind the rows, the client's fading scroller
// down the table and its thin scroller across the rows, kept shown, all following the theme.
namespace RecordScrollers {

// Puts the fading scroller on the table and returns a new one across the rows, `height` high, that
// stays shown.
QScrollBar* install(LTTableView* table, QWidget* list, int height);
// The theme's background on the list, its rows and both scrollers.
void applyTheme(QWidget* list, LTTableView* table, QScrollBar* across);

} // namespace RecordScrollers
