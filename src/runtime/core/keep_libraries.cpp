// The graphics driver is unloaded when the window closes. LeakSanitizer could then neither see what
// the driver still points to nor tell whose memory that is, so under it no library is unloaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}
#endif
