#pragma once
#include "foundation/LTAttributedString.h"
#include "ui/LTBaseView.h"

#include <functional>
#include <optional>

class LTPushButton;

// A bordered, rounded box around one inner button: the pull-down chooser of tool bars and order
// views. Colour styles 1, 2 and 5 differ from the default (see setThemeTyp); it re-applies its
// style on every theme change. Owners configure `btn` themselves.
class LTBorderButtton : public LTBaseView {
    Q_OBJECT
public:
    explicit LTBorderButtton(QWidget* parent = nullptr);

    double btnx = 8;
    double btny = 0;
    uint themeTyp() const { return m_themeTyp; }
    void setThemeTyp(uint style);
    LTPushButton* btn = nullptr;
    QString btnTitle() const { return m_btnTitle; }
    void setBtnTitle(const QString& title);
    const std::optional<LTAttributedString>& btnAbs() const { return m_btnAbs; }
    void setBtnAbs(const LTAttributedString& title);
    std::function<void()> btnClickBlock;
    std::function<void(LTBorderButtton*)> btnClickBlock2;
    bool showMenu() const { return m_showMenu; }
    // The arrow of the inner button: open or closed, day or night image.
    void setShowMenu(bool show);

    // The view's frame, and the inner button inset by btnx and btny (one point less at the bottom).
    void configFrame(const QRectF& rect);
    void btnAction();
    void changeThemeColor() override;

protected:
    virtual void createView();

private:
    uint m_themeTyp = 0;
    QString m_btnTitle;
    std::optional<LTAttributedString> m_btnAbs;
    bool m_showMenu = false;
};
