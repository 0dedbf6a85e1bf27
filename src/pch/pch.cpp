// The precompiled header is built from this unit.
