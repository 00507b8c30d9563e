#pragma once
#include "ui/BaseWindow.h"

#include <functional>

class LTPushButton;
class WQLabel;

// What the server's notice windows share: an optional title, a message, one button whose meaning
// the caller decides, their close paths, colours and 330-point width. One is shown at a time per
// class (or one per tag); a second call updates it. Subclasses lay their message out.
class ServerAlertWindow : public BaseWindow {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    explicit ServerAlertWindow(const QRectF& contentRect);

    double vw = 330;
    double cvx = 30;
    double cvw = 270;
    bool empty_tit = true;
    bool empty_msg = true;
    WQLabel* titLab = nullptr;
    LTPushButton* sureBtn = nullptr;
    Callback btnBlock;
    Callback shutBlock;
    QString tit;
    QString msg;
    QString btnTit;

    virtual void configMO() = 0;
    void closeAction() override;
    void sureAction();
    void hideAction() override;
    void showAction() override;
    void changeThemeColor() override;
    void changeLanguage() override;
    // The theme's colours of a server notice's card and its confirm button.
    static void themeCard(QWidget* card, LTPushButton* sure);

protected:
    // The shown window of the class (or of the tag), else a new one, filled and shown.
    template <class W>
    static W* alert(W* shown, const QString& title, const QString& message, const QString& btnTitle, Callback btn,
                    Callback shut, const QString* tag = nullptr)
    {
        W* w = shown ? shown : new W(QRectF(0, 0, 330, 282));
        if (tag) w->stringTag = *tag;
        w->present(title, message, btnTitle, std::move(btn), std::move(shut));
        return w;
    }
    static BaseWindow* shownWithClass(const char* className);
    static BaseWindow* shownWithTag(const QString& stringTag);

    // Sets empty_tit and empty_msg and fills the texts; run on every layout and re-colouring.
    virtual void configTitleAndMessage() = 0;
    QColor textColour() const;
    void present(const QString& title, const QString& message, const QString& btnTitle, Callback btn, Callback shut);
};
