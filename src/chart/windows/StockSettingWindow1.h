#pragma once
#include <QStringList>
#include <QWidget>

#include <functional>

// Stand-in for the indicator settings window of the pane headers until the settings screens land:
// it keeps the indicator it was switched to and whether it shows, and loads nothing from the server.
class StockSettingWindow1 final : public QWidget {
    Q_OBJECT
public:
    explicit StockSettingWindow1(const QRectF& frame, QWidget* parent = nullptr);

    void setType(int type) { m_type = type; }
    int type() const { return m_type; }
    void showAction();
    void hideAction();
    bool shown() const { return m_shown; }
    // The user's saved indicator settings; the stand-in sends nothing.
    void loadAllSetting() {}

    // The switch keys of an indicator's lines (type codes 100-107, 200-209; none for others).
    static QStringList enableKeysWithType(int type);
    // Whether any line of the indicator is on: a stored value above 0, or nothing stored.
    static bool allEnableFlagWithType(int type);
    // Switches every line of the indicator on or off for the logged-in user.
    static void allEnableWithType(int type, bool isEnable);

    std::function<void()> sureBlock;
    std::function<void()> cancelBlock;

private:
    int m_type = 0;
    bool m_shown = false;
};
