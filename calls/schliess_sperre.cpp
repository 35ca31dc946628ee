#include "calls/schliess_sperre.h"

#include "platform/rtl/mainthread.h"

TSchliessSperre::TSchliessSperre() {
    if (!IsMainThread() || !Screen) return;
    form_ = Screen->ActiveForm();
    if (!form_ && Application) form_ = Application->MainForm();
    if (!form_) return;
    alt_ = form_->OnCloseQuery;
    form_->OnCloseQuery = [](TObject*, bool& darf) { darf = false; };
}

TSchliessSperre::~TSchliessSperre() {
    if (form_) form_->OnCloseQuery = alt_;
}
