/* A caller of Vesk.so from outside the system, built against the installed
 * package alone: it includes vesk.h from the package's include/ folder, loads
 * the library from its lib/ folder at run time and prints each word of its
 * command line with the answer of Compare for the pattern "kot" in mode 0.
 *
 *   cc -I dist/include caller.c -ldl -o caller && ./caller dist/lib/Vesk.so kota kotek
 */
#include <dlfcn.h>
#include <stdio.h>

#include <vesk.h>

typedef void(VESK_CALL *SetPatternFunction)(const char *word, uint32_t mode);
typedef int32_t(VESK_CALL *CompareFunction)(const char *word);

/* The two pointer types are those of the exports that vesk.h declares. */
_Static_assert(_Generic(&SetPattern, SetPatternFunction: 1, default: 0), "SetPattern as vesk.h declares it");
_Static_assert(_Generic(&Compare, CompareFunction: 1, default: 0), "Compare as vesk.h declares it");

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s LIBRARY [WORD...]\n", argv[0]);
    return 2;
  }
  void *library = dlopen(argv[1], RTLD_NOW);
  if (library == NULL) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  SetPatternFunction setPattern;
  CompareFunction compare;
  *(void **)&setPattern = dlsym(library, "SetPattern");
  *(void **)&compare = dlsym(library, "Compare");
  if (setPattern == NULL || compare == NULL) {
    fprintf(stderr, "%s does not export SetPattern and Compare\n", argv[1]);
    return 1;
  }
  setPattern("kot", 0);
  for (int k = 2; k < argc; ++k) printf("%s %d\n", argv[k], (int)compare(argv[k]));
  dlclose(library);
  return 0;
}
