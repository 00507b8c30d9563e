#pragma once
#include <QRectF>
#include <QWidget>

// Base of the screen views: follows language and theme changes through its hooks from construction
// to destruction. Coordinates are Qt's own: origin at the top left, y growing downward.
// A subclass calls the base constructor, then its own initData(), createView() and, when its first
// texts and colours come from the hooks, changeLanguage() and changeThemeColor().
class LTBaseView : public QWidget {
    Q_OBJECT
public:
    explicit LTBaseView(QWidget* parent = nullptr);
    explicit LTBaseView(const QRectF& frame, QWidget* parent = nullptr);
    ~LTBaseView() override;

    static constexpr bool isFlipped() { return true; }

    virtual void configSubsFrame() {}
    virtual void changeLanguage() {}
    virtual void changeThemeColor() {}

protected:
    // Registers NFCK_MeLanguageChange and NFCK_ThemeChage; an override calls the base first.
    virtual void config_base();
};
