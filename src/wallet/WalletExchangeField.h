#pragma once
#include "ui/LTBaseView.h"

#include <functional>

class LTPushButton;
class QMouseEvent;
class WQLabel;
class WQTextField;

// The redeem-code input: letters and digits only, at most twelve, shown in groups of four with a
// placeholder while empty, a blue border while it holds a code and a clear button while editing.
class WalletExchangeField final : public LTBaseView {
    Q_OBJECT
public:
    static constexpr int kLimit = 12;

    explicit WalletExchangeField(const QRectF& frame, QWidget* parent = nullptr);

    QString stringValue() const;
    void setStringValue(const QString& text);
    // The code without the group spaces.
    QString realStr() const;

    // Letters and digits of the text, in order; a text of letters and digits only passes unchanged.
    static QString onlyStrAndNum(const QString& text);
    static bool checkEnterCharacter(const QString& text);
    // The first `limit` characters with a space after every fourth, none after the last allowed.
    static QString per4StrAddSpaceFmt(const QString& text, int limit);

    void clearActon();
    void showClearBtn(bool show);
    void setShowBorder(bool show);
    bool showBorder() const { return m_showBorder; }
    void checkShowPlaceholderAndBorder();
    void becomeFirstResponder1();
    void changeThemeColor() override;

    std::function<void(WalletExchangeField*, QMouseEvent*)> tapTxfBlock;
    std::function<void(bool, const QString&)> editBlock;
    std::function<void()> enterBlock;

    WQTextField* field = nullptr;
    WQLabel* placeholderLab = nullptr;
    LTPushButton* clearBtn = nullptr;
    LTPushButton* bgBtn = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void textDidChange();

    bool m_deleteing = false;
    bool m_showBorder = false;
};
