#pragma once
#include "ui/LTBaseView.h"

#include <functional>

class LTPushButton;
class WQImageView;
class WQLabel;

// The placeholder laid over an empty list: an optional icon, a message ("LSK_5_27" by default) and
// an optional button, centred; found again on its host by the text tag "LTEmptyView".
class LTEmptyView final : public LTBaseView {
    Q_OBJECT
public:
    explicit LTEmptyView(const QRectF& frame, QWidget* parent = nullptr);

    QString msg;
    QColor textColor;
    QString icon;
    WQLabel* textLabel = nullptr;
    WQImageView* imageView = nullptr;
    LTPushButton* btn = nullptr;
    QString btnTitle;
    std::function<void()> emptyBtnAction;

    void setMsg(const QString& text);
    void setIcon(const QString& name);
    void setTextColor(const QColor& color);
    void addEmptyBtnWithTitle(const QString& title, std::function<void()> action);
    void reloadSubView();
    void show() { QWidget::show(); }
    void hide() { QWidget::hide(); }

    void changeLanguage() override;
    void changeThemeColor() override;

    // The placeholder layout shared with the empty table row: icon, message and button centred in
    // the bounds, each 18 points below the one before.
    struct Parts {
        QString msg, icon, btnTitle;
        WQLabel* label = nullptr;
        WQImageView** imageView = nullptr;
        LTPushButton** btn = nullptr;
        QObject* owner = nullptr;
        std::function<void()>* action = nullptr;
    };
    static void layoutPlaceholder(QWidget* placeholder, const Parts& parts);
    static WQLabel* makeLabel(QWidget* placeholder);
    static void makeButton(QWidget* placeholder, const Parts& parts);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
