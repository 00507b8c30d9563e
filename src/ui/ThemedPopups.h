#pragma once
#include <QString>

class QWidget;

// Qt's own pop-ups, the menus (every QMenu: the ☰ menu of the top bar and its submenus) and the
// tooltips (QToolTip), in the colours of the day or night theme instead of the desktop's light
// defaults: the colours of the client's own pop-up menus and mouse tooltip. Every menu gets them
// when it is first polished, every existing one again at each theme change; tooltips through
// Qt's tooltip palette.
class ThemedPopups final {
public:
    // Applies the current theme and follows its changes from now on; later calls only apply.
    static void install();
    static void apply();

    // The menus' style sheet in the current theme.
    static QString menuStyleSheet();

    // Whether the widget is a menu this class colours, and colouring one.
    static bool isThemedPopup(const QWidget* widget);
    static void style(QWidget* widget);
};
