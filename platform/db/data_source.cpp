/*
 * Carries news from a data set to the links of controls, and lets the links read their position in
 * the data set's window of rows. An event enters at DataEvent, goes to the links' virtual methods
 * and then to the source's own handlers. The source remembers the activity and state it last
 * announced, so repeated news is not announced again. Links report back to the data set whenever
 * the number of rows they need may have changed.
 */
#include "platform/db/data_source.h"

#include "platform/db/db_error.h"

#include <algorithm>

// ---- TDataSource ----

TDataSource::TDataSource(TComponent* AOwner) : TComponent(AOwner) {}

TDataSource::~TDataSource() {
    // Dropping the data set first lets attached links hear ActiveChanged once; SetDataSource then
    // finds them inactive and does not call it again.
    SetDataSet(nullptr);
    // Iterates over a copy because SetDataSource erases the link from links_.
    for (TDataLink* l : std::vector<TDataLink*>(links_)) l->SetDataSource(nullptr);
}

bool TDataSource::LinkActive() const { return enabled_ && dataSet_ && dataSet_->Active(); }

TDataSetState TDataSource::State() const { return LinkActive() ? dataSet_->State() : dsInactive; }

void TDataSource::SetDataSet(TDataSet* ds) {
    if (ds == dataSet_) return;
    bool was = active_;
    if (dataSet_) dataSet_->DetachSource(this);
    dataSet_ = ds;
    if (dataSet_) dataSet_->AttachSource(this);
    Changed(was);
}

void TDataSource::SetEnabled(bool v) {
    if (v == enabled_) return;
    bool was = active_;
    enabled_ = v;
    Changed(was);
}

// The links hear of a change of activity; the state event follows.
void TDataSource::Changed(bool wasActive) {
    active_ = LinkActive();
    TDataSetState st = State();
    // Sets the flag that DataEvent compares against, so a later deUpdateState reports only a
    // difference from this state.
    for (TDataLink* l : std::vector<TDataLink*>(links_)) l->editing_ = st == dsEdit || st == dsInsert;
    if (active_ != wasActive)
        for (TDataLink* l : std::vector<TDataLink*>(links_)) l->ActiveChanged();
    if (st != lastState_) {
        // Stored before the handler runs, so a change made inside the handler is compared with the
        // new state.
        lastState_ = st;
        if (OnStateChange) OnStateChange(this);
    }
}

// The largest need among the links decides: counts of 1 and 20 give 20, no links give 0.
Integer TDataSource::BufferCount() const {
    Integer n = 0;
    for (TDataLink* l : links_) n = std::max(n, l->bufferCount_);
    return n;
}

void TDataSource::DataEvent(TDataEvent e, Integer info) {
    // Events are dropped while disabled; SetEnabled catches up through Changed.
    if (!enabled_) return;
    if (e == deUpdateState) {
        bool was = active_;
        active_ = LinkActive();
        TDataSetState st = State();
        bool editing = st == dsEdit || st == dsInsert;
        // The copy keeps the iteration valid when a callback attaches or detaches a link.
        for (TDataLink* l : std::vector<TDataLink*>(links_)) {
            if (active_ != was) l->ActiveChanged();
            if (l->editing_ != editing) {
                l->editing_ = editing;
                l->EditingChanged();
            }
        }
        if (st != lastState_) {
            lastState_ = st;
            if (OnStateChange) OnStateChange(this);
        }
        return;
    }
    // Tested only after deUpdateState, since that event is what turns active_ on.
    if (!active_) return;
    TField* field = nullptr;
    // For deFieldChange info is a field index; one out of range leaves field null, which links
    // read as every field.
    if (e == deFieldChange && dataSet_ && info >= 0 && info < dataSet_->FieldCount()) field = &dataSet_->Fields(info);
    for (TDataLink* l : std::vector<TDataLink*>(links_)) {
        switch (e) {
        case deDataSetChange: l->DataSetChanged(); break;
        case deDataSetScroll: l->DataSetScrolled(info); break;
        case deLayoutChange: l->LayoutChanged(); break;
        case deRecordChange: l->RecordChanged(nullptr); break;
        case deFieldChange: l->RecordChanged(field); break;
        default: break;
        }
    }
    if (OnDataChange) OnDataChange(this, field);
}

// ---- TDataLink ----

TDataLink::~TDataLink() { SetDataSource(nullptr); }

void TDataLink::SetDataSource(TDataSource* s) {
    if (s == source_) return;
    bool was = Active();
    if (source_) {
        auto& v = source_->links_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        // Comes after the erase, so a recount no longer includes this link.
        if (source_->dataSet_) source_->dataSet_->BufferCountChanged();
    }
    source_ = s;
    editing_ = false;
    if (source_) {
        source_->links_.push_back(this);
        TDataSetState st = source_->State();
        editing_ = st == dsEdit || st == dsInsert;
        if (source_->dataSet_) source_->dataSet_->BufferCountChanged();
    }
    // Also called when moving from one active source to another.
    if (was || Active()) ActiveChanged();
}

TDataSet* TDataLink::DataSet() const { return source_ ? source_->dataSet_ : nullptr; }

bool TDataLink::Active() const { return source_ && source_->LinkActive(); }

// Reads the live state rather than editing_, which changes only when the source passes news on.
bool TDataLink::Editing() const {
    if (!Active()) return false;
    TDataSetState st = source_->dataSet_->State();
    return st == dsEdit || st == dsInsert;
}

void TDataLink::SetBufferCount(Integer n) {
    n = std::max(1, n);
    if (n == bufferCount_) return;
    bufferCount_ = n;
    if (TDataSet* ds = DataSet()) ds->BufferCountChanged();
}

// A window of 20 rows with a buffer count of 5 gives 5; a window of 3 rows gives 3.
Integer TDataLink::RecordCount() const {
    if (!Active()) return 0;
    TDataSet* ds = source_->dataSet_;
    Int64 n = ds->WindowRows();
    return static_cast<Integer>(std::min<Int64>(n, bufferCount_));
}

Integer TDataLink::ActiveRecord() const {
    if (!Active()) return 0;
    TDataSet* ds = source_->dataSet_;
    Int64 r = ds->ViewRow();
    // View row 12 in a window starting at 10 gives index 2.
    return r < 0 ? 0 : static_cast<Integer>(r - ds->windowFirst_);
}

void TDataLink::SetActiveRecord(Integer i) {
    if (!Active()) return;
    TDataSet* ds = source_->dataSet_;
    Int64 rows = ds->WindowRows();
    // An index outside the window is ignored, leaving the view row as it was.
    if (i < 0 || i >= rows) return;
    ds->SetViewRow(ds->windowFirst_ + i);
}

Integer TDataLink::MoveBy(Integer distance) {
    TDataSet* ds = DataSet();
    return Active() ? ds->MoveBy(distance) : 0;
}

bool TDataLink::Edit() {
    if (!Active()) return false;
    TDataSet* ds = source_->dataSet_;
    // A data set already in dsEdit or dsInsert skips the call and still answers true below.
    if (ds->State() == dsBrowse) {
        try {
            ds->Edit();
        } catch (const Exception&) {
            // A data set that refuses to edit answers false, as the runtime's link does; the
            // caller shows that nothing can be changed.
            return false;
        }
    }
    return Editing();
}
