#pragma once
#include "ui/LTToastBase.h"

#include <QVariantMap>

class WQImageView;
class WQLabel;

// The success toast: a green check disc, a bold title and, from a result dictionary, a second line
// with a message or the product code and price and a credit line with a voucher icon.
class LTSuccessView final : public LTToastBase {
    Q_OBJECT
public:
    explicit LTSuccessView(QWidget* parent = nullptr);

    QString msg;
    QVariantMap createDict;
    WQImageView* successIcon = nullptr;
    WQLabel* successLab = nullptr;
    WQLabel* codePriceLab = nullptr;
    QString creditStr;
    WQLabel* creditLab = nullptr;
    WQImageView* creditIcon = nullptr;

    void setMsg(const QString& text);
    // Keys "title", "msg", "code", "price", "credit", "isCredit"; other keys are ignored.
    void setCreateDict(const QVariantMap& dict);
    void setCreditStr(const QString& amount);
    void hideSuccess() { removeNow(); }

protected:
    QString hideKey() const override { return QStringLiteral("hideSuccess"); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void createView();
    // The second line and the credit parts follow the title as the constraints of the card did.
    void layoutLines();
    bool m_msgLayout = false;
};
