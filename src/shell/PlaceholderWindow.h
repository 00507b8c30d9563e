#pragma once
#include "ui/BaseWindow.h"

class WQLabel;

// Stands in for a screen that is not built yet: a small window naming what will open there, one per
// screen (tagged with its name), so the flows that open the screen run end to end.
class PlaceholderWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit PlaceholderWindow(const QRectF& contentRect);

    QString screenName;
    WQLabel* nameLab = nullptr;

    // The shown placeholder of the screen, or a new one; shown and brought to the front.
    static PlaceholderWindow* showFor(const QString& screenName);
    static QString tagFor(const QString& screenName);
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
