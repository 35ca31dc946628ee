// TdbZeilenLink: links a table object to the data set of a list's row for as long as it lives, so
// that the object reads that row's image; unlinked on every path. UI thread, like the list.
#pragma once

#include "platform/db/db_query.h"
#include "storage/db_base.h"

class TdbZeilenLink {
public:
    // A data set that is no query leaves the object unlinked.
    TdbZeilenLink(TdbBase& db, TDataSet* ds) : db_(db) {
        if (auto* q = dynamic_cast<TFDQuery*>(ds)) {
            db_.LinkTable(q);
            an_ = true;
        }
    }
    ~TdbZeilenLink() {
        if (an_) db_.UnLinkTable();
    }
    TdbZeilenLink(const TdbZeilenLink&) = delete;
    TdbZeilenLink& operator=(const TdbZeilenLink&) = delete;
    bool an() const { return an_; }

private:
    TdbBase& db_;
    bool an_ = false;
};
