# Empty dependencies file for torreta.
# This may be replaced when dependencies are built.
