// A "libcups.so.2" that is not the CUPS library: it has one of the functions
// the printer layer calls, and none of the others.
extern "C" const char* cupsServer() {
  return "/nowhere/cups.sock";
}
