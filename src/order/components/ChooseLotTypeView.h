#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>

#include <functional>
#include <memory>

class QScrollArea;
class RebateMo;

// The drop-down list under a lot row: lot types, preset lots or leverages. For a voucher-paid order
// the leverages above the voucher limit are greyed and a note row follows. The host row fills,
// sizes, shows and hides it; a pick records the choice, tells the host and hides the list.
class ChooseLotTypeView final : public LTBaseView {
    Q_OBJECT
public:
    explicit ChooseLotTypeView(const QRectF& frame, QWidget* parent = nullptr);

    QScrollArea* scrollView = nullptr;
    QWidget* table = nullptr;

    // Take effect at the next reload: set them before setList.
    bool isQuan = false;
    qint64 limitIdx = 0;
    bool needLot = false;
    std::function<void()> chooseAction;

    const QVariantList& list() const { return m_list; }
    void setList(const QVariantList& list);
    void setRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates);
    qint64 selectIdx() const { return m_selectIdx; }
    void setSelectIdx(qint64 idx);

    bool showCreditLeverLimit() const { return isQuan && limitIdx > 0; }
    int numberOfRows() const;
    double rowHeight(int row) const;
    // The row view of the index as the table shows it now.
    QWidget* rowView(int row) const;

    void configTableFrame();
    void selectCellIdx(qint64 idx);
    void reloadData();
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QVariantList m_list;
    QList<std::shared_ptr<RebateMo>> m_rebateArr;
    qint64 m_selectIdx = 0;
    QList<QPointer<QWidget>> m_rows;
};
