// A shared library that loads but exports neither SetPattern nor Compare.
extern "C" int SomethingElse() { return 0; }
