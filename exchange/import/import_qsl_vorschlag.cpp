// The suggestion rule's views of the import's tables. UI thread.
#include "exchange/import/import_qsl_vorschlag.h"

#include "exchange/import/import_nachbereitung.h"
#include "foundation/qsl_vorschlag.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_qsl.h"
#include "tables/qso/qso_tabelle.h"

#include <memory>

namespace {

// Holds a reference, not a copy: it shows whatever record the table object stands on at the
// moment, and setQSLRS changes that object's buffer. The table object must outlive it.
class TQso final : public IQSLQso {
public:
    explicit TQso(TdbQSO& t) : t_(t) {}
    String LbGet(Integer wert) const override { return t_.LbGet(wert); }
    Char getQSLRS(Integer wert, Char check) const override { return ::getQSLRS(t_, wert, check); }
    void setQSLRS(Integer wert, Char setzen, Char loeschen, bool email) override {
        ::setQSLRS(t_, wert, setzen, loeschen, email);
    }
    String getHauptKeyStr() const override { return t_.getHauptKeyStr(); }

private:
    TdbQSO& t_;
};

// A table object of the logbook walked in call order; owns it when it opened it itself.
class TSuche final : public IQSLQsoSuche {
public:
    explicit TSuche(TdbQSO& t) : t_(&t), aktuell_(t) {}
    // The members are initialised in the order they are declared: eigen_ takes the object, t_
    // points into it, and aktuell_ refers to *t_. Moving eigen_ below t_ would make t_ read an
    // unset pointer.
    explicit TSuche(std::unique_ptr<TdbQSO> eigen) : eigen_(std::move(eigen)), t_(eigen_.get()), aktuell_(*t_) {}
    bool SearchCall(const String& call, const String& sqlZusatz) override {
        return SearchCall_(*t_, call, eDBLimitAll, eDBSearchAlle, sqlZusatz);
    }
    bool Naechste() override { return t_->Naechste(true, true); }
    // The same object for each hit: after Naechste it shows the new record, so a caller must not
    // keep it as a snapshot of the earlier one.
    const IQSLQso& Aktuell() const override { return aktuell_; }

private:
    std::unique_ptr<TdbQSO> eigen_;
    TdbQSO* t_;
    TQso aktuell_;
};

class TLogbuch final : public IQSLLogbuch {
public:
    explicit TLogbuch(TdbProject& p) : p_(p) {}
    // A logbook without a defaults record counts as automatic QSL off.
    bool AutoQSL() const override { return p_.getLogVorgabeP() && p_.getLogVorgabeP()->autoqsl != 0; }
    std::unique_ptr<IQSLQsoSuche> OeffneQSOs() override {
        return std::make_unique<TSuche>(std::make_unique<TdbQSO>(&p_.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite));
    }
    std::unique_ptr<IQSLStatistik> OeffneStatistik() override { return ImportStatistikRolle()().QSLZaehler(p_); }
    String ErstelleSQLCall(const String& call) override {
        return oMatchQSO ? oMatchQSO->ErstelleSQL(2, eMatchGleich, call, &p_.QSOSicht(), true, eStrNoTest) : String();
    }

private:
    TdbProject& p_;
};

}  // namespace

bool ImportQSLVorschlag(TdbProject& logbuch, TdbQSO& qso, TdbQSO& suche, bool ueberschreiben) {
    TLogbuch l(logbuch);
    TQso q(qso);
    TSuche s(suche);
    // The three views live on the stack for this one call and own neither the logbook nor the
    // tables. The null takes the place of ready counters; the rule can get them through
    // OeffneStatistik.
    return SetzeQSLVorschlag(l, q, true, &s, nullptr, ueberschreiben);
}
