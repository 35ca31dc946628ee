// Fixture of the project list and project operation tests: a temporary data folder with real
// SQLite project tables, the project store and the project list, the protocol switched on and
// written into the folder, and a fixed screen height and own locator for the defaults.
#pragma once

#include "foundation/ssobject.h"
#include "common/tabellen_ordner.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class ProjectOpsTest : public TTabellenTest {
protected:
    void SetUp() override {
        tmp_.Unterordner({"DirZuvuzev", "DirDaten", "DirDiplom", "DirImport", "DirTemp"});
        ProjectHooks() = {};
        SetProjectRecHooks({});
        SetProjectDefaultsHooks({[this] { return hoehe; }, [] { return String(u"JO31ABCD"); }});
        const String o = ordner;
        SetProtokollHooks({[o] { return o; }, [] { return String(u"korvane"); }});
        ProtokollAktiv = true;
        ErzeugeDatProject();
        ErzeugeProjecte();
    }
    void TearDown() override {
        if (oProjecte) {
            oProjecte->closeAktProject();
            oProjecte->closeAktLabel();
        }
        FreigebeProjecte();
        FreigebeDatProject();
        ProjectHooks() = {};
        SetProjectRecHooks({});
        SetProjectDefaultsHooks({});
        ProtokollAktiv = false;
        SetProtokollHooks({});
        TTabellenTest::TearDown();
    }

    // The protocol file's text so far.
    std::string Protokoll() const {
        std::ifstream in(ProtokollDateiPfad(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // Adds a logbook with a name and a QSO file name; answers its number.
    Integer NeuesLog(const String& name, const std::string& datei = "LB600001.DAT") {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        p.Clear();
        p.setName(name);
        p.neuRecProject().LL.ImportDatei = datei;
        EXPECT_TRUE(p.Add(u"test"));
        return p.autore();
    }

    // Adds a label record of a kind.
    void NeuesLabel(enumProject art, const std::string& gruppe, const std::string& name, Integer lfd,
                    const std::string& programm = "KORVANE7", const std::string& datei = "LB600001.DAT") {
        TdbProject p(art, 0, eDBFlushNein, eTreiberSQLite);
        p.Clear();
        p.neuRecLabel().Gruppe = gruppe;
        p.neuRecLabel().Name = name;
        p.neuRecLabel().lfdNummer = lfd;
        p.neuRecLabel().LL.Zuvuzevprogramm = programm;
        p.neuRecLabel().LL.ImportDatei = datei;
        EXPECT_TRUE(p.Add(u"test"));
    }

    Integer hoehe = 768;
};
