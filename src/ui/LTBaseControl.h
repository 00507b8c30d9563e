/*
 * A plain widget base whose three virtual hooks do nothing until a subclass overrides them; both
 * factories return a parentless control that the caller owns.
 */
#pragma once
#include <QColor>
#include <QWidget>

// The control form of LTSubBase: the hooks, no observers.
class LTBaseControl : public QWidget {
    Q_OBJECT
public:
    explicit LTBaseControl(QWidget* parent = nullptr);
    ~LTBaseControl() override;

    static LTBaseControl* subBase();
    static LTBaseControl* subBase(const QColor& color);

    static constexpr bool isFlipped() { return true; }
    virtual void configSubsFrame() {}
    virtual void changeLanguage() {}
    virtual void changeThemeColor() {}
};
