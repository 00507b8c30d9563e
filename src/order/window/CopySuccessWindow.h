#pragma once
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <QVariantMap>

class QLineEdit;
class QPushButton;
class WQImageView;
class WQLabel;

// The success window of an order published for copying: the success line, the product and price
// (or the pending order's description), any credit granted, and a reason the user may send with
// the published order.
class CopySuccessWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit CopySuccessWindow(const QRectF& contentRect);

    static constexpr int kReasonMax = 500;
    // The reason as sent: at most 500 characters, never ending inside a surrogate pair.
    static QString cutReason(const QString& text);

    uint type() const { return m_type; }
    void setType(uint type);
    const QVariantMap& createDict() const { return m_createDict; }
    void setCreateDict(const QVariantMap& dict);
    const QString& creditStr() const { return m_creditStr; }

    void showAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;
    void shareAction();
    void reqCopyReasonUpdate();
    void controlTextDidChange();
    void controlTextDidEndEditing();
    void insetrtTintColor();

    bool reasonErrorShown() const { return m_reasonError; }

    WQImageView* successIcon = nullptr;
    WQLabel* successLab = nullptr;
    WQLabel* codePriceLab = nullptr;
    WQLabel* creditLab = nullptr;
    WQImageView* creditIcon = nullptr;
    WQLabel* tipLab = nullptr;
    QWidget* reasonTxfBG = nullptr;
    QLineEdit* reasonTxf = nullptr;
    QPushButton* shareBtn = nullptr;

private:
    void setReasonError(bool error);
    void configReasonFrame();
    void layoutCodePrice(bool withMsg);

    uint m_type = 0;
    QVariantMap m_createDict;
    QString m_creditStr;
    bool m_reasonError = false;
    ReplyGuard m_reasonGuard;
    bool m_sending = false;
};
