#pragma once
#include "ui/LTBaseTableRow.h"

#include <QStringList>

#include <functional>
#include <memory>

class LTBaseMenu;
class MAlertPDView;
class MAlertSetMO;
class ProductInfoMO;
class QAbstractButton;
class QLabel;
class QLineEdit;
class RemindMO;

// Edits one price alert: side, target price (cut to five decimals while typed, checked at confirm),
// tolerance in points (with the price band it spans as the field's tool tip) and expiry. Every choice
// is written into the bound record, which goes back through the confirm callback; the row sends no
// request itself. An owner that must leave a listed record untouched on cancel binds a copy.
class MAlertChangeCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit MAlertChangeCell(const QRectF& frame, QWidget* parent = nullptr);
    ~MAlertChangeCell() override;

    static constexpr double kCellH = 216;
    using Block = std::function<void(const std::shared_ptr<RemindMO>& mo, bool isAdd)>;

    bool fromChangeWindow = false;
    bool isAdd = false;
    QString fmtPrice = QStringLiteral("0");
    QString code;
    QString curPip;
    QStringList directList, pipList, pips, expList;
    qint64 directIdx = 0, pipIdx = -1, expIdx = 0;
    Block cancelBlock, sureBlock;

    void setFmtPrice(const QString& price) { fmtPrice = price.isEmpty() ? QStringLiteral("0") : price; }
    void setIsAdd(bool add) { isAdd = add; }
    // Another code drops the details of the previous one.
    void setCode(const QString& productCode);
    void setFromChangeWindow(bool value) { fromChangeWindow = value; }
    void setASetMO(const std::shared_ptr<MAlertSetMO>& setMO);
    void bindData(const std::shared_ptr<RemindMO>& mo);
    void bindData(const std::any& data) override;
    void setCancelBlock(Block block) { cancelBlock = std::move(block); }
    void setSureBlock(Block block) { sureBlock = std::move(block); }
    void hideBtmLine();

    QString curPrice() const { return m_curPrice; }
    void setCurPrice(const QString& price);
    QLineEdit* priceField() const { return m_field; }
    const std::shared_ptr<RemindMO>& mo() const { return m_mo; }
    const std::shared_ptr<MAlertSetMO>& aSetMO() const { return m_setMO; }
    MAlertPDView* pdDirect() const { return m_direct; }
    MAlertPDView* pdPip() const { return m_pip; }
    MAlertPDView* pdExp() const { return m_exp; }
    bool errorShown() const;
    QString toolTipText() const;

    // The price as typed: reduced, stored and checked.
    void controlTextDidChange();
    // Empty or not above zero: in error (clear button, error text, red border).
    bool checkIsErrorPrice(const QString& price);
    void showMenu(int which);
    void configDirectMenuIdx(qint64 idx);
    void configPipMenuIdx(qint64 idx);
    void configExpMenuIdx(qint64 idx);
    void cancelAction();
    void sureAction();
    // The band "<low>", "<high>" of the price and tolerance, or "-" twice when it cannot be told.
    static QStringList bandEnds(const QString& price, const QString& curPip, const QString& pointStep,
                                double calculatePoint, const QString& fmtPrice);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutViews();
    void applyTexts();
    void checkAndConfigPipIdx();
    void configToolTip();
    void reqProductInfoMO();
    LTBaseMenu* menuFor(int which);
    QString eventId(int action) const;

    std::shared_ptr<RemindMO> m_mo;
    std::shared_ptr<MAlertSetMO> m_setMO;
    std::shared_ptr<ProductInfoMO> m_pmo;
    QString m_curPrice;
    bool m_error = false;
    bool m_lineHidden = false;
    QString m_infoAskedFor;  // the code whose details are being asked for
    MAlertPDView* m_direct = nullptr;
    MAlertPDView* m_pip = nullptr;
    MAlertPDView* m_exp = nullptr;
    QWidget* m_fieldBg = nullptr;
    QLineEdit* m_field = nullptr;
    QAbstractButton* m_errorBtn = nullptr;
    QLabel* m_errorTip = nullptr;
    QAbstractButton* m_cancelBtn = nullptr;
    QAbstractButton* m_sureBtn = nullptr;
    LTBaseMenu* m_menus[3] = {nullptr, nullptr, nullptr};
};
