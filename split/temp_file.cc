/*
 * Reserves a uniquely named file in the target's own directory, so that the caller's rename stays
 * on one file system.
 */
#include "split/temp_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "driver/messages.h"

int ideiglenes_fajl(const std::string& path, bool force, std::string& ideiglenes,
                    std::string& hiba) {
  struct stat st;
  if (!force && stat(path.c_str(), &st) == 0) {
    hiba = path + _(": mar letezik (--force felulirja)");
    return -1;
  }
  ideiglenes = path + ".XXXXXX";
  const int fd = mkstemp(ideiglenes.data());
  if (fd < 0) {
    hiba = path + _(": nem hozhato letre");
    return -1;
  }
  // umask can be read only by setting it, so it is put back at once.
  const mode_t maszk = umask(0);
  umask(maszk);
  fchmod(fd, 0666 & ~maszk);
  return fd;
}
