#include "input/model.h"

std::vector<std::string> oszlopok;
std::vector<std::vector<std::string>> relaciok;
std::vector<fugg> fuggosegek;
tablazat tabla;
std::string hiba;

void urit() {
  tabla.clear();
  fuggosegek.clear();
  relaciok.clear();
  oszlopok.clear();
  hiba.clear();
}
