/*
 * Gives the application's menus and tooltips the colours of the current theme. An event filter on
 * the application styles each menu as it is polished, while apply restyles the menus that already
 * exist and sets the tooltip palette. install connects both and runs apply again at every theme
 * change.
 */
#include "ui/ThemedPopups.h"

#include "foundation/DayNightThemeManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QToolTip>

namespace {

// Alpha is written as a fraction, so opaque black becomes rgba(0, 0, 0, 1).
QString css(const QColor& c) { return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF()); }

// Colours each pop-up as it is polished, before its size is first taken.
class PopupPolisher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An application-wide filter also sees events of objects that are not widgets, so the type
        // test must come before the static_cast.
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (ThemedPopups::isThemedPopup(widget)) ThemedPopups::style(widget);
        }
        // Returning false lets the event go on, so the menu still does its own polishing.
        return false;
    }
};

} // namespace

QString ThemedPopups::menuStyleSheet()
{
    const auto& theme = DayNightThemeManager::sharedData();
    // The palette of the client's own pop-up menus: list, row under the pointer, titles.
    return QStringLiteral(
               "QMenu { background-color: %1; color: %2; border: 1px solid %3; padding: 4px 0px; }"
               "QMenu::item { background-color: transparent; padding: 5px 28px 5px 16px; }"
               "QMenu::item:selected { background-color: %4; color: %5; }"
               "QMenu::item:disabled { color: %6; }"
               "QMenu::separator { height: 1px; background-color: %7; margin: 4px 10px; }")
        .arg(css(theme.Line_BG()), css(theme.Medium2_Title()), css(theme.MenuBorder()), css(theme.Lighter_BG()),
             css(theme.Dark_Title()), css(theme.Medium_Title()), css(theme.Lighter_BG()));
}

bool ThemedPopups::isThemedPopup(const QWidget* widget)
{
    // The cast yields null for a null pointer too, so style ignores one.
    return qobject_cast<const QMenu*>(widget) != nullptr;
}

void ThemedPopups::style(QWidget* widget)
{
    if (!isThemedPopup(widget)) return;
    const QString sheet = menuStyleSheet();
    // Setting a sheet makes Qt style the widget anew, so a menu that already has this sheet is
    // left alone. Any other sheet on a menu is replaced.
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

void ThemedPopups::apply()
{
    // Widgets and the tooltip palette need a QApplication; with a plain QCoreApplication or none
    // there is nothing to colour.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    const auto& theme = DayNightThemeManager::sharedData();
    // Tooltips take the look of the client's mouse tooltip label: its background and text (the
    // style draws the border in the text colour).
    QPalette tip = QToolTip::palette();
    tip.setColor(QPalette::ToolTipBase, theme.Lighter_Alert());
    tip.setColor(QPalette::ToolTipText, theme.Dark_Title());
    QToolTip::setPalette(tip);
    for (QWidget* widget : QApplication::allWidgets())
        if (isThemedPopup(widget)) style(widget);
}

void ThemedPopups::install()
{
    static QPointer<QObject> polisher;
    // The application owns the polisher and deletes it with itself. The QPointer is then null, so
    // a later application gets a new filter, while repeated calls under the same one add no second
    // filter.
    if (!polisher && QCoreApplication::instance()) {
        polisher = new PopupPolisher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(polisher);
        NotificationCenter::defaultCenter().addObserver(polisher, NFCK_ThemeChage, [](const Notification&) { apply(); });
    }
    apply();
}
