// Linked into every program and test of a sanitized build, where libraries are then never unloaded. The graphics driver
// keeps some allocations until the process ends and is then unloaded, after which the leak checker can no longer tell
// whose they are; kept loaded, it names the driver, and tests/leaks.supp can leave it out of the report.

extern "C" int dlclose(void*) {
    return 0;
}
