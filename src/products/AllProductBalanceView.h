#pragma once
#include "platform/ReplyGuard.h"
#include "products/VisibleOnlykeys.h"
#include "ui/LTBaseView.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class Decimal;
class EmptyCell;
class ExchangeMO;
class LTBaseTableRow;
class LTTableView;
class ProductBalanceCell;
class ProductSubHead;
class QuotationMO;

// The content of the balance and credit chooser: the spending limit, a strip of exchange tabs, a
// header row and the products whose minimum margin the limit covers, each with sell and buy
// buttons. The limit is the account's free margin, or in credit mode the credit amount given.
// Only the rows on screen are subscribed to quotes (LTPublicData.visibleOnlykeys_3).
class AllProductBalanceView final : public LTBaseView {
    Q_OBJECT
public:
    explicit AllProductBalanceView(const QRectF& frame, QWidget* parent = nullptr);
    ~AllProductBalanceView() override;

    static constexpr double SVX = 18;
    static constexpr double cellH = 48;
    // The tab type codes in tab order: 7, 8 and 9 are the stock sub-types 1, 2 and 3.
    static constexpr qint64 kTabOrder[] = {4, 7, 8, 9, 1, 3, 5};

    bool needQQ = false;
    bool isCredit() const { return m_isCredit; }
    const QString& showBalance() const { return m_showBalance; }
    // Sets the mode and, in credit mode, the amount; the rows are built again when either changed.
    void setCreditMode(bool isCredit, const QString& amount);

    QList<std::shared_ptr<QuotationMO>> datas;
    QList<std::shared_ptr<ExchangeMO>> sectionList;
    QList<std::shared_ptr<QuotationMO>> allProducts;
    QStringList subTitles;
    qint64 subIdx = -1;

    // The limit line again, and the rows again while there are none.
    void reloadWithLimitBalance();
    // The current limit: the free margin, or the credit amount; 0 when it is no number.
    Decimal getFreeMargin() const;
    // Whether the parameters of the product are known and its minimum margin is within the limit.
    static bool affordable(const QuotationMO& product, const Decimal& limit);

    void reqQuotitionList();
    void configCodeList(const QVariantList& list);
    void otherAction();
    void clearDatas();
    void selSubIdx(qint64 idx);
    void reloadLastSelIdx();
    void reloadData(qint64 idx);
    QList<std::shared_ptr<QuotationMO>> checkDatasWithList(const QList<std::shared_ptr<QuotationMO>>& list) const;
    void showEmpty();
    void hideEmpty();
    void getVisibleCells();
    void getVisibleCells(double y, double h);
    void updateOnlykeys_after();

    QString tipText() const { return m_tipText; }
    ProductSubHead* subHead();
    ProductBalanceCell* tipCell() const { return m_tipCell; }
    LTTableView* tableView() const { return m_tableView; }
    EmptyCell* emptyView() const { return m_emptyView; }
    bool emptyShown() const;

    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void load(bool paramsAsked);
    void configLimitLine();
    void configTableFrame();
    LTBaseTableRow* rowView(int row);

    bool m_isCredit = false;
    bool m_paramsPending = false;
    QString m_showBalance;
    QString m_tipText;
    ProductSubHead* m_subHead = nullptr;
    ProductBalanceCell* m_tipCell = nullptr;
    LTTableView* m_tableView = nullptr;
    EmptyCell* m_emptyView = nullptr;
    ReplyGuard m_paramsGuard;
    ReplyGuard m_listGuard;
    VisibleOnlykeys m_onlykeys;
};
