// Shared by the project record accessor tests: project tables in a temporary folder, a default
// column list with recognisable entries and an active logbook for the forwarding accessors.
#pragma once

#include "tables/projects/project_base.h"

#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

namespace rectest {

class ProjectRecTest : public TTabellenTest {
protected:
    void SetUp() override {
        tmp_.Unterordner({"DirZuvuzev", "DirDaten", "DirDiplom", "DirImport"});
        ProjectHooks() = {};
        ErzeugeDatProject();
        // Default entry n: column number 100 + n (61 to 100 too), key length n.
        std::memset(static_cast<void*>(vorgabe), 0, sizeof(vorgabe));
        for (int i = 0; i < 100; ++i) {
            vorgabe[i].benutzt = 1;
            vorgabe[i].Wert = Byte(100 + i + 1);
            vorgabe[i].keylen = Byte(i + 1);
            vorgabe[i].FeldName.Assign("V" + std::to_string(i + 1));
        }
        TProjectRecHooks r;
        r.AktProject = [this] { return aktiv.get(); };
        r.KV3LBFelder = [this] { return vorgabe; };
        // The built-in award columns 48 to 50 of an award evaluation: 70 to 72.
        r.InitProjectKV3 = [this](Byte nr, TLBFeld* l, enumProject art) {
            ++initAufrufe;
            if (nr >= 48 && nr <= 50 && art == eProjectAuswertung) {
                l[nr - 1].benutzt = 1;
                l[nr - 1].Wert = Byte(70 + nr - 48);
                l[nr - 1].keylen = 8;
            }
        };
        r.LeseSplitterAusRegistry = [this](const String& name, Integer code) -> Word {
            auto it = registry.find(name + u"#" + IntToStr(code));
            return it == registry.end() ? Word(0) : Word(it->second);
        };
        r.SpeicherSplitterInRegistry = [this](const String& name, Integer code, Integer wert) {
            registry[name + u"#" + IntToStr(code)] = wert;
        };
        r.LEFensterEngRufzeichen = [this] { return engRufzeichen; };
        SetProjectRecHooks(r);
    }
    void TearDown() override {
        SetProjectRecHooks({});
        aktiv.reset();
        FreigebeDatProject();
        ProjectHooks() = {};
        TTabellenTest::TearDown();
    }
    static const Byte* Bytes(const void* p) { return static_cast<const Byte*>(p); }
    static Byte* Bytes(void* p) { return static_cast<Byte*>(p); }
    // The text of a length-prefixed field at `off`.
    static std::string TextBei(const void* rec, size_t off) {
        const Byte* b = Bytes(rec) + off;
        return std::string(reinterpret_cast<const char*>(b + 1), b[0]);
    }
    // An active logbook of kind 0.
    TdbProjectBase& Aktiv() {
        if (!aktiv) aktiv = std::make_unique<TdbProjectBase>(eProjectProject, 0, eTreiberSQLite);
        return *aktiv;
    }

    TLBFeld vorgabe[100];
    std::unique_ptr<TdbProjectBase> aktiv;
    int initAufrufe = 0;
    std::map<String, Integer> registry;
    String engRufzeichen;
};

}  // namespace rectest
