#pragma once
#include <QColor>
#include <QWidget>

// A plain container with the view hooks but no observers: a subclass that wants language or theme
// changes registers for them itself and calls its hooks.
class LTSubBase : public QWidget {
    Q_OBJECT
public:
    explicit LTSubBase(QWidget* parent = nullptr);
    ~LTSubBase() override;

    // Always a plain LTSubBase with a zero frame.
    static LTSubBase* subBase();
    static LTSubBase* subBase(const QColor& color);

    static constexpr bool isFlipped() { return true; }
    virtual void configSubsFrame() {}
    virtual void changeLanguage() {}
    virtual void changeThemeColor() {}
};
