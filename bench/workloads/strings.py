a = "item"
for i in range(1, 200001):
    s = " " + str(i)
    t = a + s
print(t)
