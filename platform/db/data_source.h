// The data source between a query and its data-aware controls, and the link by which a control
// follows a data source: which rows it shows (the query's window), which of them is current, and
// what changed.
//
// A data source tells its links about the query while it is Enabled; a disabled data source looks
// inactive to them. Freeing the query, the data source or a link undoes every tie to it.
#pragma once

#include "platform/db/db_query.h"
#include "platform/rtl/classes.h"

#include <functional>
#include <vector>

using TDataChangeEvent = std::function<void(TObject* Sender, TField* Field)>;

class TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent* AOwner = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* ds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    // The query's state, dsInactive while disabled or without a query.
    TDataSetState State() const;

    // A row moved, the rows changed or a field changed (Field, else nullptr).
    TDataChangeEvent OnDataChange;
    // The query's state changed (opened, closed, editing).
    TNotifyEvent OnStateChange;

private:
    friend class TFDQuery;
    friend class TDataLink;
    void DataEvent(TDataEvent e, Integer info);
    void Changed(bool wasActive);
    bool LinkActive() const;
    Integer BufferCount() const;

    TDataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    bool active_ = false;  // what the links were last told
    TDataSetState lastState_ = dsInactive;
    std::vector<TDataLink*> links_;
};

// The base of a control's tie to a data source. The rows it shows are its data set's window: up to
// BufferCount rows around the current one, RecordCount of them present; ActiveRecord is the index
// of the current row among them. Setting ActiveRecord makes the fields read another shown row
// without moving the cursor (to paint it); set it back to the current row's index afterwards.
class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return source_; }
    void SetDataSource(TDataSource* s);
    // The data source's query, or nullptr.
    TDataSet* DataSet() const;
    // The data source is enabled and its query open.
    bool Active() const;
    // The query is in dsEdit or dsInsert.
    bool Editing() const;

    Integer BufferCount() const { return bufferCount_; }
    void SetBufferCount(Integer n);
    Integer RecordCount() const;
    Integer ActiveRecord() const;
    void SetActiveRecord(Integer i);
    // Moves the query's cursor; answers the rows moved.
    Integer MoveBy(Integer distance);
    // Puts the query into dsEdit; false when it cannot be edited.
    bool Edit();

protected:
    // Opened, closed, or the data source changed or was enabled or disabled.
    virtual void ActiveChanged() {}
    // Anything may have changed: rows, window and current row.
    virtual void DataSetChanged() {}
    // The cursor moved; distance is how far the window moved.
    virtual void DataSetScrolled(Integer distance) { (void)distance; DataSetChanged(); }
    // The current row's values changed (Field, else every field).
    virtual void RecordChanged(TField* Field) { (void)Field; }
    // The query went into or out of dsEdit or dsInsert.
    virtual void EditingChanged() {}
    // Calculated fields were added or removed.
    virtual void LayoutChanged() { DataSetChanged(); }

private:
    friend class TDataSource;
    TDataSource* source_ = nullptr;
    Integer bufferCount_ = 1;
    bool editing_ = false;
};
