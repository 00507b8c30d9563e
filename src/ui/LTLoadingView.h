#pragma once
#include "ui/LTBaseView.h"

#include <QVariantMap>

class LTBaseIV;
class LTSubBase;
class WQLabel;

// The loading toast: a spinning icon beside a bold title over a message line, centred in its window
// view. It never removes itself: the overlay operations take it away when the request ends.
class LTLoadingView final : public LTBaseView {
    Q_OBJECT
public:
    explicit LTLoadingView(QWidget* parent = nullptr);

    double def_vw = 330;
    double def_vh = 57;
    double labrm = 12;
    double labW = 225;
    double labH = 15;
    double imgW = 0;
    double imgH = 0;
    QString msg;
    QVariantMap dict;
    LTSubBase* continerView = nullptr;
    LTBaseIV* IV = nullptr;
    WQLabel* titLab = nullptr;
    WQLabel* msgLab = nullptr;

    // Keys "title", "msg" and "isCredit" (a voucher mark after the message).
    void setDict(const QVariantMap& dict);
    void setMsg(const QString& text);
    void updateLoadingY();
    void showLoadingOnlyMsg();
    void show();
    void hide();

    // The card's width once laid out: icon, gaps and the text column.
    double cardWidth() const { return imgW + 24 + labW + labrm; }

protected:
    // The card stays centred on its host while the host is resized.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createView();
    void centreOnHost();
    void layoutLines();
    bool m_onlyMsg = false;
};
