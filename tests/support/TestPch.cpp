// Compiles the test programs' shared precompiled header; runs nothing.
int main()
{
    return 0;
}
