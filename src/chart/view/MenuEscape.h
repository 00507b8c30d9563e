#pragma once
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Closes a menu overlay when Escape is typed in its window while it shows, whichever widget holds
// the focus; the key goes no further while the menu shows. It acts on the key's release, as the
// chart's other keys do. Owned by the menu.
class MenuEscape final : public QObject {
public:
    MenuEscape(QWidget* menu, std::function<void()> close);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_menu;
    std::function<void()> m_close;
};
