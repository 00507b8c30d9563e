#pragma once
#include "ui/LTBaseView.h"

class BaseWebView;

// The special-programme page of the pending-cash tab: a web page whose address the summary gives.
class WaitAmountPersonalView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WaitAmountPersonalView(const QRectF& frame, QWidget* parent = nullptr);

    QString url;
    // Stores the address and loads it; an empty one leaves the page shown before.
    void setUrl(const QString& address);
    // Unloads the page (a logout): a new, empty web view.
    void clear();
    BaseWebView* web = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeWeb();
};
