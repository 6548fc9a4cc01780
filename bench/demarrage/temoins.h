#pragma once
// The start-up baselines: bare Qt programs, each run as its own process, that show
// the main window's layout (its .ui, with Qt's own controls) filled from SQLite.

namespace temoins {

// Reads every table of both bases into QVariant rows, after a quick_check of the
// reference base, then shows the main window with the first title's rows and the
// pictures of its first issue and article, read from the site's folder.
int Toutes_Les_Tables(int argc, char** argv, const char* reference, const char* personnelle, const char* site);
// Reads only the rows the main window shows, then shows it.
int Lignes_Montrees(int argc, char** argv, const char* reference, const char* personnelle, const char* site);
// A bare main window listing the titles.
int Fenetre_Nue(int argc, char** argv, const char* reference);

}  // namespace temoins
